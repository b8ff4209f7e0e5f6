/*
 * Records what a routine waits for, and lets handles query or stop it.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Time.h"
#include "engine/motion/Scheduler.h"

namespace Engine {

void Wait::Suspend(RunningRoutine& running, std::coroutine_handle<> waiter) const {
    // With nested routines this is the one that waits, so the scheduler resumes it directly and
    // not its callers.
    running.innermost = waiter;
    running.waitKind = kind;
    running.secondsLeft = seconds;
    running.waitFrame = Time::frameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
    // Just a mark; Scheduler::DropEnded lets go of the routine later.
    if (const auto routine = running.lock()) routine->isStopped = true;
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace Engine
