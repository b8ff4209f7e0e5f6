/*
 * Builds the catalogue of reward looks from JSON and can write it to the log.
 */
#include "foundation/economy/RewardsData.h"

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Localization.h"

namespace Golf {

std::string RewardData::name() const {
    return Localization::Text(nameId);
}

RewardsData RewardsData::Load() {
    return RewardsData(Assets::Load<std::vector<RewardData>>("data/rewards.json"));
}

RewardsData::RewardsData(const std::vector<RewardData>& rewards) {
    // emplace keeps the first entry of a type and ignores later ones.
    for (const RewardData& reward : rewards) byType.emplace(reward.type, reward);
}

void RewardsData::ToJson() const {
    Json list = Json::Array();
    // The map is sorted by key, so the log follows the order of RewardType, not of the list.
    for (const auto& [type, reward] : byType) list.Append(Engine::ToJson(reward));
    Log::Info("{}", Json(Json::Object{{"rewards", list}}).Dump());
}

}  // namespace Golf
