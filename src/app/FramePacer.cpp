#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Golf::App {

double FramePacer::Wait(int framesPerSecond) {
    // Turns are counted from the previous turn, so that oversleeping does not add up; a late frame starts afresh.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(previous, now)).count();
}

}  // namespace Golf::App
