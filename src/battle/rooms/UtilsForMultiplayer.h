#pragma once

#include "engine/core/Clock.h"

// The time since 1970-01-01 UTC, as rooms publish it.
namespace Services::GolfMultiplayer::UtilsForMultiplayer {

// In ticks of 100 ns.
inline std::int64_t GetNowTimestampTicks() {
    return Engine::Clock::Ticks();
}

inline std::int64_t GetNowTimestampSeconds() {
    return Engine::Clock::UnixSeconds();
}

}  // namespace Services::GolfMultiplayer::UtilsForMultiplayer
