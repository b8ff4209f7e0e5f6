#pragma once

#include <optional>
#include <vector>

#include "courses/simulation/Ground.h"

namespace Courses {

// What a round must do besides holing the ball without losing it.
struct Goal {
    static constexpr int LONGEST_ROUND = 16;

    Things wanted;
    Things shunned;
    bool likesCoins = false;  // those on the way are worth a part of a shot
    int mostHits = LONGEST_ROUND;
    // The hits that the player starts with, when the round must end on the last one.
    std::optional<int> hitsToUseUp;
    int pause = 0;  // further beats before every shot
};

struct Round {
    struct Stroke {
        Lie from;
        Shot shot;
    };

    std::vector<Stroke> strokes;
    Things taken;

    int hits() const { return static_cast<int>(strokes.size()); }
};

// A short round that a good player could repeat: a shot that only works when it is exact counts for what becomes of
// its near misses. It searches harder before it gives up.
std::optional<Round> FindRound(Simulator& simulator, const Ground& ground, const Goal& goal);

}  // namespace Courses
