#pragma once

#include "server/http/HttpServer.h"
#include "server/http/IdleConnections.h"
#include "server/http/Quota.h"
#include "server/http/TrafficCounter.h"

namespace Server {

// What the server lends to each of its connections.
struct ConnectionServices {
    HttpServer::Handler handler;
    SocketAcceptor acceptor;
    // Each client's work waits its turn behind that of the others, by its address.
    using Post = std::function<void(const std::string& client, std::function<void()> work)>;
    Post postToRequestThread;
    Post postSlowWork;
    TrafficCounter traffic;

    Quota connections;
    Quota requestBytes;  // Of the requests read and not yet answered.
    std::chrono::seconds headTime;
    std::chrono::seconds bodyTime;

    // Connections are being destroyed in no particular order, and must not write to each other any more.
    bool isStopping = false;

    IdleConnections idle;
};

}  // namespace Server
