/*
 * Combines device reachability with the last service failure into one online state, and runs a
 * waiter that polls until that state is good again.
 */
#include "services/cloud/ConnectionWatch.h"

#include "engine/core/Log.h"
#include "platform/net/Reachability.h"

namespace Golf::Services::GolfFirebase {

bool ConnectionWatch::IsConnected() {
    const bool isConnected = Platform::Reachability::IsReachable() && !isServiceDown;
    // An empty lastSeen equals neither value, so the first reading raises no event, even offline.
    const bool hasChanged = lastSeen == !isConnected;
    lastSeen = isConnected;
    if (hasChanged && isConnected) {
        const bool wasNoticed = waiter.IsRunning();
        std::exchange(waiter, {}).Stop();
        OnReturn(wasNoticed);
    } else if (hasChanged) {
        WaitForConnection();
    }
    return isConnected;
}

void ConnectionWatch::WaitForConnection() {
    if (waiter.IsRunning()) return;
    waiter = host.StartCoroutine(Waiter());
    OnLost();
}

void ConnectionWatch::Notice(const Platform::Failure& failure) {
    if (!failure.isUnreachable) return;
    isServiceDown = true;
    IsConnected();
}

Routine ConnectionWatch::Waiter() {
    do {
        Log::Warning(" now is Enabled Waiter For internet!");
        co_await RealSeconds(CHECK_PERIOD);
        // Without this reset a service failure would keep IsConnected false and the loop would not
        // end.
        isServiceDown = false;
    } while (!IsConnected());
}

}  // namespace Golf::Services::GolfFirebase
