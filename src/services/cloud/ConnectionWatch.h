#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/Namespaces.h"
#include "platform/net/Result.h"

namespace Golf::Services::GolfFirebase {

// Tells whether the cloud can be reached, and waits a lost connection out. A service that gave no usable answer
// counts as offline until the next check, when it gets another chance.
class ConnectionWatch final : public Tracked {
public:
    static constexpr float CHECK_PERIOD = 5;  // seconds

    // The waiting runs on `host`.
    explicit ConnectionWatch(Component& host) : host(host) {}

    Event<> OnLost;        // once for each outage
    Event<bool> OnReturn;  // whether the outage had been noticed

    // Reading it is what notices a change and raises the events.
    bool IsConnected();
    void WaitForConnection();
    void Notice(const Platform::Failure& failure);

private:
    Routine Waiter();

    Component& host;
    std::optional<bool> lastSeen;
    bool isServiceDown = false;
    RoutineHandle waiter;
};

}  // namespace Golf::Services::GolfFirebase
