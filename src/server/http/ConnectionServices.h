#pragma once

#include "server/http/HttpServer.h"
#include "server/http/TrafficCounter.h"

namespace Server {

// What the server lends to each of its connections.
struct ConnectionServices {
    HttpServer::Handler handler;
    SocketAcceptor acceptor;
    std::function<void(std::function<void()>)> postToRequestThread;
    TrafficCounter traffic;

    // Connections are being destroyed in no particular order, and must not write to each other any more.
    bool isStopping = false;
};

}  // namespace Server
