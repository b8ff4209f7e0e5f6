#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/draw2d/Sprite.h"
#include "services/moregames/APIGames.h"

namespace Golf::Tools::MoreGames {

// One listed game. Its thumbnail begins to load when it is made.
class GameData final : public Engine::Tracked {
public:
    static constexpr int ICON_SIZE = 256;

    explicit GameData(const APIGameItem& item);

    std::string name;
    std::string link;
    std::string iconUrl;
    std::string thumbUrl;
    std::vector<PlatformData> platforms;
    Engine::Sprite iconTexture;  // empty until loaded, and when that has failed

    // Empty when the game is not in this platform's store.
    std::string CurrentPlatformLink() const;
    void LoadIcon(bool isThumb, std::function<void(Engine::Sprite)> onLoaded = {});
};

}  // namespace Golf::Tools::MoreGames
