/*
 * Hands a component's requests on to two engine singletons: a change of the enabled flag goes to
 * the scene tree, routines and timed calls go to the scheduler, along with the component they
 * belong to.
 */
#include "engine/core/Log.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

void Component::SetEnabled(bool enable) {
    if (std::exchange(isEnabled, enable) != enable) SceneTree::instance().Refresh(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (isDying) return {};
    if (!owner->activeInHierarchy()) {
        Log::Error("Can't start a routine on the inactive object {}", owner->name);
        return {};
    }
    // Set before the start, as the routine runs to its first wait inside that call: if it stops
    // all routines there, StopAllCoroutines must not find the flag still false.
    hasRoutines = true;
    return Scheduler::instance().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    if (std::exchange(hasRoutines, false)) Scheduler::instance().StopRoutines(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    Scheduler::instance().AddCall(*this, std::move(name), delay, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float period, std::function<void()> call) {
    Scheduler::instance().AddCall(*this, std::move(name), delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::instance().CancelCalls(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::instance().HasCall(*this, name);
}

}  // namespace Engine
