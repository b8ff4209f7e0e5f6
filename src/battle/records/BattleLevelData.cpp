/*
 * Works out a course's times from its start and end moments and its limit. Nothing ticks: a
 * running timer is measured against BattleClock at each call, and a start of 0 means not started.
 */
#include "battle/records/BattleLevelData.h"

#include <algorithm>

#include "battle/records/BattleClock.h"
#include "course/data/TrackData.h"

namespace Golf::Battle {

using namespace BattleTimeExtensions;

BattleLevelData::BattleLevelData(const World::TrackData& track, float timeLimit)
    : BattleLevelSave{.LevelNum = track.num,
                      .HitsTotal = track.startHits,
                      .CoinsTotal = track.coinsCount,
                      .TimeLimit = timeLimit} {}

float BattleLevelData::TimePlayed() const {
    // An end that isn't later than the start is ignored, and the time counts as still running.
    const bool isStopped = 0 < TimeStart && TimeStart < TimeEnd;
    return std::clamp(isStopped ? ToSeconds(TimeEnd - TimeStart) : GetTimeFromStart(), 0.f, TimeLimit);
}

float BattleLevelData::TimeLeft() const {
    return std::clamp(TimeLimit - GetTimeFromStart(), 0.f, TimeLimit);
}

float BattleLevelData::GetTimeFromStart() const {
    return TimeStart > 0 ? ToSeconds(BattleClock::NowTimestamp() - TimeStart) : 0;
}

std::int64_t BattleLevelData::GetMaximalEndTime() const {
    return TimeStart + ToMilliseconds(TimeLimit);
}

void BattleLevelData::DecreaseTimeLimit(float newTimeLimit, std::int64_t newTimeStart) {
    if (newTimeLimit >= TimeLeft()) return;
    IsTimeDecreased = true;
    // With a limit of 90 and a cut to 10 made 50 seconds after the start, the limit becomes 60.
    // The min keeps a cut from lengthening the course.
    const float playedBefore = TimeStart > 0 ? std::max(ToSeconds(newTimeStart - TimeStart), 0.f) : 0;
    TimeLimit = std::min(playedBefore + newTimeLimit, TimeLimit);
}

void BattleLevelData::FixTimePlayed_InSeconds(float seconds) {
    TimeEnd = TimeStart + ToMilliseconds(seconds);
}

}  // namespace Golf::Battle
