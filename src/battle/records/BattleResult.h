#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf::Battle {

struct BattleResult {
    // Seconds that each coin takes off a player's total.
    static constexpr float COIN_TIME_REDUCE = 0.5f;

    static constexpr float CalculateTimeReduce(int coinsCollected) {
        return static_cast<float>(coinsCollected) * COIN_TIME_REDUCE;
    }

    float TotalTime = 0;
    JSON_FIELDS(TotalTime)
};

}  // namespace Golf::Battle
