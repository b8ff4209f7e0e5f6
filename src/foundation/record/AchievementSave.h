#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// What an achievement counts. The names are stored in the player record.
enum class AchievementID {
    HitsBall,
    OutOfBounds,
    CollectCoins,
    HitsCrystals,
    HitsBorder,
    UsePowerUps,
    CompleteWithAllStars,
    HoleInOne,
    CompleteWithoutCoins,
    CompleteWithAllCoins,
};

struct AchievementSave {
    std::string ID;  // an AchievementID's name
    int value = 0;
    int state = 0;  // an Achievement::State
    JSON_FIELDS(ID, value, state)

    static constexpr int COUNT = static_cast<int>(AchievementID::CompleteWithAllCoins) + 1;

    // One entry without progress for each achievement, at the index of its id.
    static std::vector<AchievementSave> StartList();

    // Keeps the larger value and state of the same achievement.
    void Merge(const AchievementSave& other);

    bool operator==(const AchievementSave&) const = default;
};

}  // namespace Golf
