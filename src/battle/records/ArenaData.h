#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "course/data/BotLevelData.h"
#include "foundation/economy/CurrencyPrice.h"

namespace Golf::Battle {

// Where battles are fought: what it costs, what it pays, and its rules. Times are in seconds.
struct ArenaData {
    // The game's arenas, in the order of assets/data/arenas.json. The list lasts for the run.
    static const std::vector<ArenaData>& All();

    std::string id;  // players are matched by it
    int num = 1;
    std::string Title;
    int UnlockLevel = 1;
    CurrencyPrice EnterPrice;
    CurrencyPrice WinReward;
    int LevelsCount = 3;
    int MaxPlayers = 2;
    float LevelTimeLimit = 90;
    float LevelTimeDecreaseLimit = 10;    // left to the other player once the first has finished
    std::optional<BotLevelData> botData;  // the bot goes by the course's own

    float TotalTimeLimit() const { return LevelTimeLimit * static_cast<float>(LevelsCount); }
    int GetRewardValue() const { return WinReward.Value; }
    CurrencyPrice GetReward() const { return WinReward; }

    JSON_FIELDS(id, num, Title, UnlockLevel, EnterPrice, WinReward, LevelsCount, MaxPlayers, LevelTimeLimit,
                LevelTimeDecreaseLimit, botData)
};

using ArenaPtr = std::shared_ptr<const ArenaData>;

}  // namespace Golf::Battle
