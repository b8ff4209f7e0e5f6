#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

// The stored fields of a battle's records. Times are Unix milliseconds on the battle's shared clock.
namespace Golf {

// One player on one course.
struct BattleLevelSave {
    int LevelNum = 0;
    int HitsUsed = 0;
    int HitsTotal = 0;
    int CoinsCollected = 0;
    int CoinsTotal = 0;
    std::int64_t TimeStart = 0;
    std::int64_t TimeEnd = 0;
    float TimeLimit = 0;  // seconds
    bool IsCompleted = false;
    bool IsTimeDecreased = false;
    bool IsTimeUp = false;
    JSON_FIELDS(LevelNum, HitsUsed, HitsTotal, CoinsCollected, CoinsTotal, TimeStart, TimeEnd, TimeLimit, IsCompleted,
                IsTimeDecreased, IsTimeUp)
};

// One player's way through the courses.
struct BattlePlayerSave {
    std::string PlayerId;
    int CurrentLevelIndex = 0;
    bool IsBattleEnded = false;
    Vec3 LastPosition{0};
    std::vector<BattleLevelSave> Levels;
    JSON_FIELDS(PlayerId, CurrentLevelIndex, IsBattleEnded, LastPosition, Levels)
};

// With an empty ArenaID, no battle is stored.
struct BattleSave {
    std::string MatchID;
    std::string ArenaID;
    int ArenaNum = 0;
    std::int64_t TimeStarted = 0;
    std::int64_t TimeEnded = 0;
    std::vector<BattlePlayerSave> Players;
    JSON_FIELDS(MatchID, ArenaID, ArenaNum, TimeStarted, TimeEnded, Players)
};

}  // namespace Golf
