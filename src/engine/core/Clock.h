#pragma once

#include <cstdint>

// The wall clock, UTC: the machine's, or a simulated one that moves with the frames. Safe from any thread.
namespace Engine::Clock {

inline constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
inline constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;

// In 100 ns ticks since 1970-01-01.
std::int64_t Ticks();
std::int64_t UnixMilliseconds();
std::int64_t UnixSeconds();

bool IsSimulated();
// Jumps, as when the player changes the device's time or comes back later.
void Skip(double seconds);

// For the frame loop.
void Reset(bool isSimulated);
void Advance(double seconds);

}  // namespace Engine::Clock
