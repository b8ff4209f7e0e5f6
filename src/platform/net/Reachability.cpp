#include "platform/net/Reachability.h"

#include <utility>

#include "engine/core/PerRun.h"

namespace Platform::Reachability {
namespace {

struct State {
    bool isReachable = true;
    Engine::Event<> onLost;
};

}  // namespace

bool IsReachable() {
    return Engine::PerRun<State>().isReachable;
}

void SetReachable(bool isReachable) {
    const bool wasReachable = std::exchange(Engine::PerRun<State>().isReachable, isReachable);
    if (wasReachable && !isReachable) OnLost().Raise();
}

Engine::Event<>& OnLost() {
    return Engine::PerRun<State>().onLost;
}

}  // namespace Platform::Reachability
