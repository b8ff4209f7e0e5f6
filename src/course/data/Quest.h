#pragma once

#include "foundation/economy/CurrencyPrice.h"

namespace Golf {

// A level's optional goal and its prize.
struct Quest {
    enum class Type { Coins, Hits, UsePowerUps, DontFlyOut, DontTouchCrystals, DontDrown };

    Type type = Type::Coins;
    // Coins: 0 all, 1 none. Hits: 0 a hole in one, 1 with the last hit, else within that many. UsePowerUps: its id - 1.
    int value = 0;
    CurrencyPrice reward;

    JSON_FIELDS(type, value, reward)
};

}  // namespace Golf
