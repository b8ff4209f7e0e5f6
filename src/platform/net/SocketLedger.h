#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

#include "engine/core/MainThread.h"

namespace Platform {

// What has passed over the open sockets between the game and one server. Messages, keep-alive pings and their answers
// count one each. When both ends have the same count, nothing is under way.
struct SocketCount {
    std::int64_t sockets = 0;
    std::int64_t toServer = 0;
    std::int64_t toClient = 0;

    bool operator==(const SocketCount&) const = default;
};

// The game's end of that count, and the events of those sockets until they are released. Safe from any thread.
class SocketLedger {
public:
    void Count(int socketId, int toServer, int toClient);
    void Forget(int socketId);
    SocketCount Total() const;

    void Hold(int socketId, std::function<void()> event);
    // Socket by socket, so that the order does not depend on which one the network served first.
    void Release(Engine::ActionQueue& mainThread);

private:
    mutable std::mutex mutex;
    std::map<int, SocketCount> counts;
    std::multimap<int, std::function<void()>> events;
};

}  // namespace Platform
