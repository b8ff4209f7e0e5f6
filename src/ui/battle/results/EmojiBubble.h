#pragma once

#include "battle/ball/BattleEmoji.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"

namespace Golf::UI {

// A player's emojis inside a window, where the world's particles would be covered.
class EmojiBubble final : public Battle::BattleEmoji {
public:
    void Reset() override { animator->gameObject().SetActive(false); }

    Handle<Image> image;
    Handle<Animator> animator;  // on the bubble, a child; it plays once each time that is switched on

protected:
    void Play(const Sprite& sprite) override {
        image->sprite = sprite;
        animator->gameObject().SetActive(true);
    }
    bool IsPlaying() const override { return animator->IsPlaying(); }
};

}  // namespace Golf::UI
