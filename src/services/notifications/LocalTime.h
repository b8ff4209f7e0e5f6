#pragma once

#include <chrono>
#include <string>

#include "engine/core/Clock.h"

// What the device's clock on the wall shows: a reminder set for six o'clock comes at six in any time zone.
namespace Golf::Services::Internal {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Engine::Clock::TICKS_PER_SECOND>>;
using LocalTime = std::chrono::local_time<Ticks>;

LocalTime LocalNow();
LocalTime FromUnixMilliseconds(std::int64_t milliseconds);
std::int64_t ToUnixMilliseconds(LocalTime time);
// "2026-12-24 18:00:00"
std::string ToText(LocalTime time);

}  // namespace Golf::Services::Internal
