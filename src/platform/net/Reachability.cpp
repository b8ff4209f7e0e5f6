/*
 * Keeps one network flag and its event for each run, and raises the event only on the step from
 * reachable to unreachable.
 */
#include "platform/net/Reachability.h"

#include <utility>

#include "engine/core/PerRun.h"

namespace Platform::Reachability {
namespace {

struct ReachabilityState {
    bool isReachable = true;
    Engine::Event<> onLost;
};

}  // namespace

bool IsReachable() {
    return Engine::PerRun<ReachabilityState>().isReachable;
}

void SetReachable(bool isReachable) {
    // The flag is already false when the handlers run, and a repeated false raises nothing.
    const bool wasReachable = std::exchange(Engine::PerRun<ReachabilityState>().isReachable, isReachable);
    if (wasReachable && !isReachable) OnLost().Raise();
}

Engine::Event<>& OnLost() {
    return Engine::PerRun<ReachabilityState>().onLost;
}

}  // namespace Platform::Reachability
