#include "foundation/progress/GameData.h"

#include "engine/storage/AppSettings.h"

namespace Golf {

std::optional<std::string> GameData::FindFault() const {
    if (!(0 < ball.SHOOT_RADIUS_MIN && ball.SHOOT_RADIUS_MIN < ball.SHOOT_RADIUS_MAX)) {
        return "the aim needs 0 < SHOOT_RADIUS_MIN < SHOOT_RADIUS_MAX";
    }
    if (rewards.FREE_SPIN_REWARDS.empty() || rewards.FREE_SPIN_REWARDS.size() > Rewards::WHEEL_SECTORS) {
        return fmt::format("the wheel needs 1 to {} FREE_SPIN_REWARDS", Rewards::WHEEL_SECTORS);
    }
    return std::nullopt;
}

std::string GameData::DefaultStoreUrl() {
    std::string url;
    AppSettings::ReadSection("links", [&](const Json& links) { FromJson(links["storeUrl"], url); });
    return url;
}

}  // namespace Golf
