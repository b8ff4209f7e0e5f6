#pragma once

#include "battle/records/ArenaData.h"
#include "battle/records/BattleLevelData.h"

namespace Golf::Battle {

// What one course of a battle lets a player claim, worked out once from the course's definition. The opponent's
// records are held to it, since both phones know the course, and to this side's clock: both leave the overview
// together, so both start a course at the same moment.
struct CourseAllowance {
    // Seconds by which two honest starts of a course may differ: the clocks' agreement, and a phone that stalls.
    static constexpr float START_WINDOW = 3;

    // This side's view of the course when a record arrives.
    struct Moment {
        std::int64_t localStart = 0;  // 0 until the course has started here
        std::int64_t now = 0;
        float lateness = 0;  // seconds past its limit for which a finish may be stamped, by a phone that stalled
    };

    CourseAllowance(const World::TrackData& track, const ArenaData& arena);

    int LevelNum;
    int Coins;            // every coin that the course can lay out
    int Hits;             // the hits that the course gives; a battle does not take them away, so any number may be used
    float TimeLimit;      // seconds: the arena's, and the finish cut that a late finish on this side may add to it
    float LowestLimit;    // seconds: the finish cut, the least that a course is ever left with
    float FastestFinish;  // seconds: the shortest way to the cup at a ball's top speed

    // False for a record that no honest game of this course sends. `isFinish` for a record that says that the course
    // is over, which must then carry its finish.
    bool Allows(const BattleLevelData& record, bool isFinish, const Moment& moment) const;

private:
    bool AllowsFinish(const BattleLevelData& record, const Moment& moment) const;
};

}  // namespace Golf::Battle
