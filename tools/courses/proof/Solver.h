#pragma once

#include "course/authoring/plan/CoursePlan.h"
#include "courses/proof/Proof.h"
#include "courses/proof/Replay.h"

namespace Courses {

inline constexpr int CASUAL_TRIES = 100;

struct Solution {
    TrackData course;  // with its hits and score, or with the bot's shots
    Proof proof;
    Replay replay;
    std::optional<Replay> questReplay;
};

// Finds a good round, measures the course by it and by the casual player, and plays the round in the real game. What
// the plan fixes stays. Throws when the course cannot be holed; lesser faults are in the proof.
Solution Solve(const CoursePlan& plan);

// The share of tries that a casual player must win on a quest level.
float LeastWinRate(int level);

}  // namespace Courses
