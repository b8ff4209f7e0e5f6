#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Engine::Clock {
namespace {

// Not PerRun, because other threads read it; the runtime resets it. A simulated clock is the offset alone.
std::atomic<bool> simulated = false;
std::atomic<std::int64_t> offset = 0;

std::int64_t MachineTicks() {
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<TickDuration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Ticks() {
    return simulated ? offset.load() : MachineTicks() + offset;
}

std::int64_t UnixMilliseconds() {
    return Ticks() / TICKS_PER_MILLISECOND;
}

std::int64_t UnixSeconds() {
    return Ticks() / TICKS_PER_SECOND;
}

bool IsSimulated() {
    return simulated;
}

void Skip(double seconds) {
    offset += std::llround(seconds * TICKS_PER_SECOND);
}

void Reset(bool isSimulated) {
    offset = isSimulated ? MachineTicks() / TICKS_PER_SECOND * TICKS_PER_SECOND : 0;
    simulated = isSimulated;
}

void Advance(double seconds) {
    if (simulated) Skip(seconds);
}

}  // namespace Engine::Clock
