/*
 * Holds the per-run state that ties network traffic to simulated time. Settle waits for the
 * outstanding work tokens, then for the client's and the server's socket counts to agree, and then
 * releases the ledger to the main thread's queue. While lockstep is disabled, BeginWork and
 * LedgerFor give null and Settle returns at once.
 */
#include "platform/net/Lockstep.h"

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/GameObject.h"

namespace Platform::Lockstep {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr auto LONGEST_WAIT = 40s;  // of real time; longer than any time-out of a client
constexpr auto POLL_PERIOD = 20us;

struct LockstepState {
    bool isEnabled = Clock::IsSimulated();
    std::optional<Server> server;
    std::shared_ptr<SocketLedger> ledger = std::make_shared<SocketLedger>();
};

class ServerClockwork : public Component {
public:
    void LateUpdate() override {
        // The server is present here, because Attach stores it before creating this component.
        if (PerRun<LockstepState>().server->advance()) Settle();
    }
};

bool WaitForSockets(const LockstepState& state) {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT;
    while (std::chrono::steady_clock::now() < deadline) {
        // Ours first: whatever the server sends after that makes the two differ.
        const SocketCount ours = state.ledger->Total();
        if (ours == state.server->count()) return true;
        std::this_thread::sleep_for(POLL_PERIOD);
    }
    return false;
}

}  // namespace

void Attach(Server server) {
    // Read before the assignment. A second Attach replaces the server but keeps the one component,
    // so it is not advanced twice a frame.
    const bool hasClockwork = PerRun<LockstepState>().server.has_value();
    PerRun<LockstepState>().server = std::move(server);
    if (hasClockwork) return;

    GameObject& object = GameObject::Create("Local server");
    object.AddComponent<ServerClockwork>();
    DontDestroyOnLoad(object);
}

void SetEnabled(bool isEnabled) {
    PerRun<LockstepState>().isEnabled = isEnabled;
}

PendingWork::Token BeginWork() {
    return PerRun<LockstepState>().isEnabled ? PendingWork::Begin() : nullptr;
}

std::shared_ptr<SocketLedger> LedgerFor(const Url& url) {
    const LockstepState& state = PerRun<LockstepState>();
    // The server's url must match the form that Origin() gives, or its sockets are not counted.
    return state.isEnabled && state.server && state.server->url == url.Origin() ? state.ledger : nullptr;
}

void Settle() {
    const LockstepState& state = PerRun<LockstepState>();
    if (!state.isEnabled) return;
    // Sockets are compared only once the work is idle. Each wait has its own limit, so both
    // together can take 80 seconds.
    if (!PendingWork::WaitUntilIdle(LONGEST_WAIT) || (state.server && !WaitForSockets(state))) {
        Log::Error("[Network] The traffic did not settle; this run may not repeat");
    }
    // Done after a time-out as well, so the run goes on with whatever the ledger holds.
    state.ledger->Release(*MainThread::Queue());
}

}  // namespace Platform::Lockstep
