#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// The player's balances. Times are Unix seconds.
struct Currencies {
    int Coins = 0;
    int Stars = 0;
    int Energy = 0;
    int EnergyMax = 0;
    std::int64_t EnergyTimeUsed = 0;   // when the running recharge period began; 0 when none is counted
    std::int64_t EnergyUnlimTime = 0;  // when unlimited energy was switched on
    std::int64_t VIPExpiredTime = 0;
    JSON_FIELDS(Coins, Stars, Energy, EnergyMax, EnergyTimeUsed, EnergyUnlimTime, VIPExpiredTime)
};

}  // namespace Golf
