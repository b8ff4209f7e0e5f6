/*
 * Compares the end time with the clock each frame, reports changes, and retires the timer once, by
 * completion or by Stop.
 */
#include "foundation/timers/Timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/timers/GameTimers.h"

namespace Golf::Core {

std::int64_t Timer::GetTimeLeft() const {
    return std::max<std::int64_t>(endTime - GameTimers::GetNowTimestampSeconds(), 0);
}

void Timer::Stop() {
    if (isComplete) return;
    Log::Info("[Timer] {} Stoped!", id);
    OnUpdate(0);
    Retire();
}

void Timer::Update() {
    if (isComplete) return;
    // A timer armed with a past end keeps its initial 0, so it completes without an OnUpdate.
    const std::int64_t before = std::exchange(timeLeft, GetTimeLeft());
    if (timeLeft != before) OnUpdate(timeLeft);
    // An OnUpdate listener may have called Stop, which must not be followed by completion.
    if (timeLeft > 0 || isComplete) return;

    Log::Info("[Timer] {} Completed!", id);
    // The id is freed first, so that a listener can arm it again.
    Retire();
    OnComplete(*this);
}

void Timer::Retire() {
    isComplete = true;
    GameTimers::RemoveTimer(id);
    Destroy(gameObject());
}

}  // namespace Golf::Core
