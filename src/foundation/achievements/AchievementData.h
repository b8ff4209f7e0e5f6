#pragma once

#include <string>
#include <vector>

#include "foundation/economy/CurrencyPrice.h"
#include "foundation/record/AchievementSave.h"

namespace Golf {

// The authored side of one achievement. Each list has an entry for each tier.
struct AchievementData {
    static constexpr std::size_t TIERS = 3;

    AchievementID ID = AchievementID::HitsBall;
    std::vector<std::string> storeID;  // the ids at the platform's game service
    std::vector<int> count;            // rising targets on one counter
    std::vector<CurrencyPrice> reward;
    std::string title;        // a term
    std::string description;  // a term whose text has "{0}" for the target
    std::string icon;         // a sprite name

    JSON_FIELDS(ID, storeID, count, reward, title, description, icon)

    // From data/achievements.json.
    static std::vector<AchievementData> LoadAll();
};

}  // namespace Golf
