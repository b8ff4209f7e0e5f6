#include "battle/records/CourseAllowance.h"

#include "battle/records/BattleClock.h"
#include "course/data/TrackData.h"

namespace Golf::Battle {

using namespace BattleTimeExtensions;

CourseAllowance::CourseAllowance(const World::TrackData& track, const ArenaData& arena)
    : LevelNum(track.num),
      Coins(track.MostCoins()),
      Hits(track.startHits),
      TimeLimit(arena.LevelTimeLimit + arena.LevelTimeDecreaseLimit) {}

bool CourseAllowance::Allows(const BattleLevelData& record, float lateness) const {
    if (record.LevelNum != LevelNum || record.CoinsCollected > Coins || record.HitsTotal > Hits) return false;
    if (record.TimeLimit > TimeLimit) return false;

    // A course is finished on the clock that started it, or not at all.
    const bool hasFinish = record.IsCompleted || record.TimeEnd > 0;
    if (!hasFinish) return true;
    const std::int64_t latest = record.TimeStart + ToMilliseconds(record.TimeLimit + lateness);
    return record.TimeStart > 0 && record.TimeStart <= record.TimeEnd && record.TimeEnd <= latest;
}

}  // namespace Golf::Battle
