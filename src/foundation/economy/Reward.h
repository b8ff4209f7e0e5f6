#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

enum class RewardType { Random, Coins, Energy, PowerUpStepBack, PowerUpMagnet, PowerUpShield, PowerUpLaser, GiftSmall };

// One prize of the spin wheel or of a shop item.
struct Reward {
    RewardType Type = RewardType::Random;
    int Value = 0;
    float Probability = 0;  // the relative weight in a draw
    JSON_FIELDS(Type, Value, Probability)

    bool operator==(const Reward&) const = default;
};

}  // namespace Golf
