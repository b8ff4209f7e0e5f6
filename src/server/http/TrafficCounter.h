#pragma once

#include <mutex>

#include "server/SocketTraffic.h"

namespace Server {

// The sum of the open sockets' traffic: written by the socket thread, read by any.
class TrafficCounter {
public:
    void Add(const SocketTraffic& change) {
        const std::lock_guard lock(mutex);
        sum += change;
    }

    SocketTraffic total() const {
        const std::lock_guard lock(mutex);
        return sum;
    }

private:
    mutable std::mutex mutex;
    SocketTraffic sum;
};

}  // namespace Server
