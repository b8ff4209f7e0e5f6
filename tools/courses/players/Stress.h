#pragma once

#include <string>
#include <vector>

#include "courses/simulation/Ground.h"

namespace Courses {

inline constexpr int STRESS_SHOTS = 200;

// Plays random shots from random resting places. Answers a line for each that left the ball moving after 20 s, inside
// a wall, or where no way leads on to the hole.
std::vector<std::string> Stress(Simulator& simulator, const Ground& ground, int shots = STRESS_SHOTS);

// A point as a plan would give it, as in "part 3 (Line) 0.2,1.1".
std::string DescribePlace(const Simulator& simulator, Vec3 point);

}  // namespace Courses
