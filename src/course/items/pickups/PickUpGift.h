#pragma once

#include "course/items/pickups/PickUpBase.h"

namespace Golf::World {

// Holds the ball while the gift box on the same object opens.
class PickUpGift final : public PickUpBase {
public:
    // The ball is held this far above the floor under the box.
    static constexpr float BALL_LIFT = 0.1f;

    PickUpGift() : PickUpBase(PickUpType::Gift) {}

    void PickUp(const std::string& tag) override;
    // The box hides itself, once its content is claimed.
    void OnPickUp() override {}

private:
    // A pause and no more, for the same reason.
    static Routine Destroy();
};

}  // namespace Golf::World
