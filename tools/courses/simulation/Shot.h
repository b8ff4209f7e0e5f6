#pragma once

#include <bitset>

#include "engine/core/Math.h"

namespace Courses {

using namespace Engine;

// Frames and physics steps fall together every tenth of a second. Shots are struck on these beats.
inline constexpr int BEATS_PER_SECOND = 10;

// Any gentler shot leaves at the same speed.
inline constexpr float LEAST_POWER = 0.1f;

struct Shot {
    float yaw = 0;  // degrees in the world, the way that the ball goes
    float power = LEAST_POWER;
    int wait = 0;  // beats, for a prop to get out of the way

    // Within range, and in the few digits that a replay holds.
    Shot Rounded() const {
        return {std::round(Repeat(yaw, 360) * 10) / 10, std::round(std::clamp(power, LEAST_POWER, 1.f) * 1000) / 1000,
                std::max(wait, 0)};
    }
};

// Something that a ball uses up by touching it.
struct Thing {
    enum class Kind { Coin, Gift, Hits, Key, Crystal };

    Kind kind;
    Vec3 position;
    int hits = 0;  // that it gives
};

// One bit for each of a course's things.
using Things = std::bitset<128>;

// All that decides what the next shot does.
struct Lie {
    Vec3 ball;
    int beat = 0;  // the first at which the player can shoot, from the beginning of play
    Things taken;
};

struct Outcome {
    enum class End {
        Rest,
        Holed,
        Lost,   // fell, drowned or broke
        Stuck,  // never came to rest, or only where it cannot be played
    };

    End end = End::Rest;
    Lie lie;  // a lost or stuck ball is back where it was struck
    Vec3 endedAt;

    bool isHoled() const { return end == End::Holed; }
    bool isFailure() const { return end == End::Lost || end == End::Stuck; }
};

}  // namespace Courses
