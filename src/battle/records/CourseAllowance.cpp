#include "battle/records/CourseAllowance.h"

#include <algorithm>

#include "battle/records/BattleClock.h"
#include "course/data/TrackData.h"
#include "engine/physics/simulation/BallMotion.h"

namespace Golf::Battle {

using namespace BattleTimeExtensions;

CourseAllowance::CourseAllowance(const World::TrackData& track, const ArenaData& arena)
    : LevelNum(track.num),
      Coins(track.MostCoins()),
      Hits(track.startHits),
      TimeLimit(arena.LevelTimeLimit + arena.LevelTimeDecreaseLimit),
      LowestLimit(std::min(arena.LevelTimeLimit, arena.LevelTimeDecreaseLimit)),
      FastestFinish(track.ShortestWayToCup() / Engine::BallMotion::MAX_SPEED) {}

bool CourseAllowance::Allows(const BattleLevelData& record, bool isFinish, const Moment& moment) const {
    if (record.LevelNum != LevelNum || record.CoinsCollected > Coins || record.HitsTotal > Hits) return false;
    if (record.TimeLimit > TimeLimit || record.TimeLimit < LowestLimit) return false;

    // Before it has started here, a start cannot be checked, and the course cannot be over.
    const bool isStartOff = std::abs(record.TimeStart - moment.localStart) > ToMilliseconds(START_WINDOW);
    if (record.TimeStart != 0 && moment.localStart > 0 && isStartOff) return false;
    const bool hasFinish = isFinish || record.IsCompleted || record.TimeEnd > 0;
    return !hasFinish || AllowsFinish(record, moment);
}

// On the clock that started the course, no sooner than a ball can get there, and not in the future.
bool CourseAllowance::AllowsFinish(const BattleLevelData& record, const Moment& moment) const {
    if (!record.IsCompleted || record.TimeStart <= 0 || moment.localStart <= 0) return false;
    const std::int64_t earliest = record.TimeStart + std::max<std::int64_t>(ToMilliseconds(FastestFinish), 1);
    const std::int64_t latest = record.TimeStart + ToMilliseconds(record.TimeLimit + moment.lateness);
    const std::int64_t soonest = std::min(latest, moment.now + ToMilliseconds(START_WINDOW));
    return earliest <= record.TimeEnd && record.TimeEnd <= soonest;
}

}  // namespace Golf::Battle
