#pragma once

#include <optional>
#include <vector>

#include "courses/players/Hand.h"
#include "courses/simulation/Route.h"
#include "engine/core/Random.h"

namespace Courses {

// Someone who plays for the hole and nothing else, as far along the way as they can see, with an unsteady hand. They
// have a feel for the strength that it takes, and look for another line only when the plain one gets nowhere.
class CasualPlayer {
public:
    static constexpr Hand HAND{3, 0.08f};
    static constexpr int PATIENCE = 25;  // hits

    CasualPlayer(Simulator& simulator, const Ground& ground);

    // What they mean to play.
    Shot Aim(const Lie& lie);
    // One try: the hits that they had to start with to win it, or more than PATIENCE.
    int Play();

private:
    struct Idea {
        Shot shot;
        float hits;  // expected after it
    };

    float HitsAfter(const Lie& lie, const Shot& shot);
    Idea Choose(const Lie& lie, const std::vector<Shot>& shots);
    std::vector<Shot> PlainShots(const Lie& lie);
    std::vector<Shot> ShotsAllAround();
    float Deviation();

    Simulator& simulator;
    const Ground& ground;
    Route route;
    RandomStream random{1};
};

// The hits that each of many tries needed.
struct CasualTries {
    std::vector<int> hitsNeeded;

    static CasualTries Play(Simulator& simulator, const Ground& ground, int tries);

    float WinRate(int startHits) const;
    // The fewest starting hits with which that share of the tries is won.
    int HitsFor(float winRate) const;
};

}  // namespace Courses
