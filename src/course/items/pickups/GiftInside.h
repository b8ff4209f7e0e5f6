#pragma once

#include <string>

namespace Golf::World {

// What a gift box holds.
struct GiftInside {
    enum class Gifts { Coins, StepBack, Magnet, Shield, Laser, Energy };

    Gifts giftType = Gifts::Coins;
    int giftValue = 0;

    // The content's name, as the player reads it.
    std::string GetText() const;
};

}  // namespace Golf::World
