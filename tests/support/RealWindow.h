#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Testing {

// One thing for the mouse to do, again and again until the game's log answers: a busy machine may be slow to show
// what it is meant for. Points are pixels from the bottom left of a window of the default size.
struct MouseStep {
    std::vector<Engine::Vec2> path;  // one point is a click, more are a drag, none only waits
    std::string until;
    int times = 1;  // how many lines of the log must have that text
};

// Plays `minigolf` itself under Xvfb, with xdotool, keeping its files in `folder`. On failure it prints the log.
bool PlayInRealWindow(const std::filesystem::path& folder, const std::string& arguments,
                      const std::vector<MouseStep>& steps);

}  // namespace Testing
