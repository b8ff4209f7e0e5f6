#pragma once

#include "foundation/record/BattleSave.h"

namespace Golf::World {
struct TrackData;
}

namespace Golf::Battle {

// One player's record of one course, with its timer. Floats are seconds; integers are moments of the shared clock.
struct BattleLevelData : BattleLevelSave {
    BattleLevelData() = default;
    explicit BattleLevelData(const BattleLevelSave& stored) : BattleLevelSave(stored) {}
    BattleLevelData(const World::TrackData& track, float timeLimit);

    // Stands still once the timer has stopped, and never passes the limit.
    float TimePlayed() const;
    // Goes on falling after the timer has stopped.
    float TimeLeft() const;
    float GetTimePlayed() const { return TimePlayed(); }
    float GetTimeLeft() const { return TimeLeft(); }
    float GetTimeFromStart() const;
    std::int64_t GetMaximalEndTime() const;

    // The finish cut: the course ends `newTimeLimit` after `newTimeStart`, unless it would end sooner anyway.
    // A course that starts later than that moment has the cut's seconds from its own start.
    void DecreaseTimeLimit(float newTimeLimit, std::int64_t newTimeStart);
    void FixTimePlayed_InSeconds(float seconds);
};

}  // namespace Golf::Battle
