#pragma once

#include "foundation/economy/CurrencyPrice.h"

namespace Golf {

// A level's optional goal and its prize.
struct Quest {
    enum class Type { Coins, Hits, UsePowerUps, DontFlyOut, DontTouchCrystals, DontDrown };

    // What a quest's value means for the two types that have variants; more hits than these are an allowance.
    static constexpr int EVERY_COIN = 0;
    static constexpr int NO_COIN = 1;
    static constexpr int HOLE_IN_ONE = 0;
    static constexpr int LAST_HIT = 1;

    Type type = Type::Coins;
    int value = 0;  // for UsePowerUps, its id - 1
    CurrencyPrice reward;

    JSON_FIELDS(type, value, reward)
};

}  // namespace Golf
