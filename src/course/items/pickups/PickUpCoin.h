#pragma once

#include "course/items/pickups/PickUpBase.h"

namespace Golf::World {

// A coin. In a battle each has a ghost beside it, which only the opponent's ball collects.
class PickUpCoin final : public PickUpBase {
public:
    PickUpCoin() : PickUpBase(PickUpType::Coin) {}

    bool IsGhostCoin = false;

    void PickUp(const std::string& tag) override;
};

}  // namespace Golf::World
