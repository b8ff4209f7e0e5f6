#pragma once

#include "battle/records/ArenaData.h"
#include "battle/records/BattleLevelData.h"

namespace Golf::Battle {

// What one course of a battle lets a player claim, worked out once from the course's definition. The opponent's
// records are held to it, since both phones know the course.
struct CourseAllowance {
    CourseAllowance(const World::TrackData& track, const ArenaData& arena);

    int LevelNum;
    int Coins;        // every coin that the course can lay out
    int Hits;         // the hits that the course gives; a battle does not take them away, so any number may be used
    float TimeLimit;  // seconds: the arena's, and the finish cut that a late finish on this side may add to it

    // False for a record that no honest game of this course sends. A finish may be stamped up to `lateness` seconds
    // past its limit, by a phone that stalled as the time ran out.
    bool Allows(const BattleLevelData& record, float lateness) const;
};

}  // namespace Golf::Battle
