#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "foundation/Namespaces.h"

namespace Golf::Battle {

// The clock that both players of a battle share, in Unix milliseconds.
class BattleClock {
public:
    static std::int64_t NowTimestamp(bool isSynced = true) {
        return Clock::UnixMilliseconds() + (isSynced ? TimeShift() : 0);
    }
    // From this device's clock to the shared one. It holds from one exchange of times to the next, across matches.
    static std::int64_t TimeShift() { return PerRun<Shift>().milliseconds; }
    static void SetTimeShift(std::int64_t shift) { PerRun<Shift>().milliseconds = shift; }

private:
    struct Shift {
        std::int64_t milliseconds = 0;
    };
};

// For spans of time only: a float is far too coarse for a date.
namespace BattleTimeExtensions {

constexpr std::int64_t ToMilliseconds(float seconds) {
    return static_cast<std::int64_t>(seconds * 1000);
}

constexpr float ToSeconds(std::int64_t milliseconds) {
    return static_cast<float>(milliseconds) * 0.001f;
}

}  // namespace BattleTimeExtensions
}  // namespace Golf::Battle
