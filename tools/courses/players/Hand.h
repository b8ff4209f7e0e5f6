#pragma once

#include "courses/simulation/Shot.h"

namespace Courses {

// How far off a player's shots are: one standard deviation of the yaw, in degrees, and of the power, as a share.
struct Hand {
    float yaw;
    float power;

    // The shot as it comes out when the errors are that many deviations.
    Shot Miss(const Shot& shot, float yawError, float powerError, int lateBeats) const {
        return Shot{shot.yaw + yawError * yaw, shot.power * (1 + powerError * power), shot.wait + lateBeats}.Rounded();
    }

    // The mean of `cost` over four typical misses.
    template <class Cost>
    float Expect(const Shot& shot, Cost cost) const {
        return (cost(Miss(shot, 1.2f, 0.5f, 1)) + cost(Miss(shot, -1.2f, -0.5f, -1)) +
                cost(Miss(shot, 0.5f, -1.2f, 0)) + cost(Miss(shot, -0.5f, 1.2f, 0))) /
               4;
    }
};

// The power that rolls a ball that far on level grass.
inline float PowerToRoll(float distance) {
    return 0.038f + 0.073f * distance;
}

}  // namespace Courses
