#pragma once

#include <string>
#include <vector>

namespace Golf::World {

class TrackConstructor;

// What is wrong with a built course, a line for each fault: all that can be told without playing it.
std::vector<std::string> CheckCourse(TrackConstructor& track);

}  // namespace Golf::World
