#pragma once

#include <cstdint>

namespace Server {

// What has passed over the sockets that are open now. Messages, keep-alive pings and their answers count one each.
// A client that keeps the same count can tell, without any waiting on a guess, that nothing is under way.
struct SocketTraffic {
    std::int64_t sockets = 0;
    std::int64_t handled = 0;  // Counted once everything that it caused is in `sent`.
    std::int64_t sent = 0;

    SocketTraffic& operator+=(const SocketTraffic& other) {
        sockets += other.sockets;
        handled += other.handled;
        sent += other.sent;
        return *this;
    }
};

}  // namespace Server
