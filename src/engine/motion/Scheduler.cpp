/*
 * Runs components' routines and timed calls from two lists. A routine runs inside Start up to its
 * first wait, then is resumed by the pass for that kind of wait. Stopping and cancelling merely
 * mark an entry, because callbacks may do so while a pass walks the list; DropEnded removes the
 * marked ones.
 */
#include "engine/motion/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine {

Scheduler& Scheduler::instance() {
    return PerRun<Scheduler>();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    const auto running = std::make_shared<RunningRoutine>();
    // Must precede the first Resume, as a wait reaches its RunningRoutine through the promise.
    routine.frame.promise().running = running.get();
    running->innermost = routine.frame;
    running->outermost = std::move(routine);
    running->owner = owner;
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->isStopped = true;
    }
}

void Scheduler::Resume(RunningRoutine& routine) {
    routine.innermost.resume();
    // A nested routine that ends continues its caller within the same resume, so only the
    // outermost tells that all is done.
    if (!routine.outermost.frame.done()) return;
    routine.isStopped = true;
    // Rethrows, inside the guard, an exception that ended the routine.
    Log::Guarded([&] { routine.outermost.await_resume(); });
}

void Scheduler::ResumeAfterUpdate(double gameSeconds, double realSeconds) {
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& routine = *routines[i];
        const Wait::Kind kind = routine.waitKind;
        // A routine started or resumed in this frame has begun its wait in it, so it is left for a
        // later frame.
        if (routine.IsOver() || routine.waitFrame == frame) continue;
        if (kind == Wait::Kind::EndOfFrame || kind == Wait::Kind::FixedStep) continue;
        routine.secondsLeft -= kind == Wait::Kind::RealSeconds ? realSeconds : gameSeconds;
        // A Frame wait has no seconds to count, so it passes here even when the frame took no game
        // time.
        if (routine.secondsLeft <= WAIT_ROUNDING) Resume(routine);
    }
}

void Scheduler::ResumeWaitingFor(Wait::Kind kind) {
    // Routines started in this pass wait for the next.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines[i]->waitKind == kind && !routines[i]->IsOver()) Resume(*routines[i]);
    }
}

bool Scheduler::TimedCall::Matches(const Component& component, std::string_view callName) const {
    return owner == &component && (callName.empty() || callName == name);
}

void Scheduler::AddCall(Component& owner, std::string name, float delay, std::optional<float> period,
                        std::function<void()> call) {
    calls.push_back(std::make_unique<TimedCall>(
        TimedCall{owner, std::move(name), std::move(call), delay, period, Time::frameCount()}));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (const auto& call : calls) {
        // The entry stays in place, as the call being cancelled may be the one now running.
        if (call->Matches(owner, name)) call->owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return call->Matches(owner, name); });
}

void Scheduler::RunDueCalls(double seconds) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        TimedCall& timed = *calls[i];
        if (!timed.owner || timed.startFrame == Time::frameCount()) continue;
        timed.secondsLeft -= seconds;
        if (timed.secondsLeft > WAIT_ROUNDING) continue;
        if (timed.period) {
            // Adding the period keeps the rhythm: with a period of 1 and frames of 0.3, the call
            // comes at 1.2 and the next has 0.8 left. A long frame still makes just one call.
            timed.secondsLeft += *timed.period;
        } else {
            // Cleared before the call, so that HasCall no longer counts it from inside the
            // callback.
            timed.owner = nullptr;
        }
        Log::Guarded(timed.call);
    }
}

void Scheduler::DropEnded() {
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
    // Kept until the list is whole again, as the destructors of a routine's locals may start or stop others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    std::erase_if(routines, [&](const auto& routine) {
        if (routine->IsOver()) ended.push_back(routine);
        return routine->IsOver();
    });
}

}  // namespace Engine
