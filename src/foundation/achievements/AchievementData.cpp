/*
 * Reads the authored achievements and throws on an entry whose lists do not have exactly one item
 * for each tier, because Achievement indexes them by tier without a bounds check.
 */
#include "foundation/achievements/AchievementData.h"

#include "engine/core/EnumName.h"
#include "engine/storage/Assets.h"

namespace Golf {

std::vector<AchievementData> AchievementData::LoadAll() {
    std::vector<AchievementData> list;
    Assets::ReadJson("data/achievements.json", [&](const Json& json) {
        FromJson(json, list);
        for (const AchievementData& data : list) {
            if (data.storeID.size() != TIERS || data.count.size() != TIERS || data.reward.size() != TIERS) {
                throw JsonError(fmt::format("{}: storeID, count and reward need {} entries", EnumName(data.ID), TIERS));
            }
        }
    });
    return list;
}

}  // namespace Golf
