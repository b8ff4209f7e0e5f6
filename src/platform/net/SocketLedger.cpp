/*
 * Counts messages per socket and holds back events until they are posted, with one mutex over both
 * maps.
 */
#include "platform/net/SocketLedger.h"

namespace Platform {

void SocketLedger::Count(int socketId, int toServer, int toClient) {
    const std::lock_guard lock(mutex);
    // The first count creates the entry, so even a count of 0 and 0 adds the socket to the total.
    counts[socketId].toServer += toServer;
    counts[socketId].toClient += toClient;
}

void SocketLedger::Forget(int socketId) {
    const std::lock_guard lock(mutex);
    counts.erase(socketId);
}

SocketCount SocketLedger::Total() const {
    const std::lock_guard lock(mutex);
    SocketCount total{std::ssize(counts)};
    for (const auto& [id, count] : counts) {
        total.toServer += count.toServer;
        total.toClient += count.toClient;
    }
    return total;
}

void SocketLedger::Hold(int socketId, std::function<void()> event) {
    const std::lock_guard lock(mutex);
    events.emplace(socketId, std::move(event));
}

void SocketLedger::Release(Engine::ActionQueue& mainThread) {
    const std::lock_guard lock(mutex);
    // The multimap runs by id and keeps arrival order within one id: 2a, 1a, 2b go out as 1a, 2a,
    // 2b.
    for (auto& [id, event] : events) mainThread.Post(std::move(event));
    events.clear();
}

}  // namespace Platform
