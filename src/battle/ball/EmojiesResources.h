#pragma once

#include <vector>

#include "battle/messages/Emoji.h"
#include "engine/draw2d/Sprite.h"
#include "foundation/Namespaces.h"

namespace Golf::Battle {

// The chat's pictures.
struct EmojiesResources {
    // By the emoji's value, so the first is empty.
    std::vector<Sprite> Sprites{Sprite(),        "emoji/angry",      "emoji/big_smile", "emoji/cool",
                                "emoji/cry",     "emoji/disappoint", "emoji/happy",     "emoji/sad",
                                "emoji/shocked", "emoji/sick",       "emoji/silly"};

    // Empty for an unknown emoji.
    Sprite GetEmojiSprite(Emoji emoji) const {
        const auto index = static_cast<std::size_t>(emoji);
        return index < Sprites.size() ? Sprites[index] : Sprite();
    }
};

}  // namespace Golf::Battle
