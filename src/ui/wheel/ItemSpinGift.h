#pragma once

#include "engine/motion/Animator.h"
#include "ui/shop/ItemReward.h"

namespace Golf::UI {

// One sector of the wheel.
class ItemSpinGift final : public ItemReward {
public:
    float offset = 0;           // degrees anticlockwise from the top
    Handle<Animator> animator;  // trigger "Win"

    void UpdateUI() override {
        showText = reward.Type != RewardType::GiftSmall;
        const Vec3 angles = transform().localEulerAngles();
        transform().SetLocalEulerAngles({angles.x, angles.y, offset});
        ItemReward::UpdateUI();
    }
};

}  // namespace Golf::UI
