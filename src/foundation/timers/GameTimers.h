#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/timers/Timer.h"

namespace Golf::Core {

// Named countdowns that run on across scene loads, and the game's view of the UTC clock.
class GameTimers {
public:
    static constexpr std::string_view TIMERS_PARENT = "[Timers]";
    static constexpr std::string_view TIMER = "[Timer] ";

    // A running timer of this id is armed anew and keeps its earlier callbacks. Times are Unix seconds.
    static Timer& AddNewTimer(std::string_view id, std::int64_t startTime, std::int64_t endTime,
                              std::function<void(Timer&)> onComplete = {},
                              std::function<void(std::int64_t)> onUpdate = {});
    static bool isTimer(std::string_view id);
    // Null, and logged, for an unknown id.
    static Timer* GetTimer(std::string_view id);
    // Only forgets the id; the timer itself is not touched.
    static bool RemoveTimer(std::string_view id);

    // Since 1970-01-01 00:00 UTC, truncated. A tick is 100 ns.
    static std::int64_t GetNowTimestampSeconds();
    static std::int64_t GetNowTimestampMiliSeconds();
    static std::int64_t GetNowTimestampTicks();
    static std::int64_t GetTimestampSeconds(std::chrono::system_clock::time_point date);

    // "mm:ss", or "hh:mm:ss" when there are hours. Whole days are not shown.
    static std::string SecondsToHHMMSS(int seconds);
};

}  // namespace Golf::Core
