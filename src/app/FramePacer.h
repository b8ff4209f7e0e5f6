#pragma once

#include <chrono>

namespace Golf::App {

// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    // Waits for the next frame's turn and answers the real seconds since the previous one.
    double Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now();
    Clock::time_point due;  // Long past, so that the first frame does not wait.
};

}  // namespace Golf::App
