#pragma once

#include <chrono>

namespace Server {

// Strikes once in every interval of a clock that it is shown. A jump of the clock, either way, gives one strike.
class Metronome {
public:
    Metronome(std::chrono::milliseconds interval, std::chrono::milliseconds start) : interval(interval), start(start) {}

    bool Strikes(std::chrono::milliseconds now) {
        const auto current = (now - start) / interval;
        if (current == beat) return false;
        beat = current;
        return true;
    }

private:
    std::chrono::milliseconds interval;
    std::chrono::milliseconds start;
    std::chrono::milliseconds::rep beat = 0;
};

}  // namespace Server
