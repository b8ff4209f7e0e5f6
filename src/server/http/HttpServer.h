#pragma once

#include <chrono>
#include <cstdint>

#include "server/ServerOptions.h"
#include "server/SocketTraffic.h"
#include "server/http/Socket.h"

namespace Server {

// HTTP/1.1 and WebSockets on one port. Requests are handled one at a time on the request thread, the clients taking
// turns by address; their slow parts go to a small pool. Everything about sockets happens on the socket thread.
class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // Listens from here on, holding each client to the limits on its connections and their requests. Throws
    // std::exception when the address cannot be bound.
    HttpServer(const std::string& host, std::uint16_t port, Handler handler, SocketAcceptor acceptor,
               const ServerLimits& limits = {});

    // Drops every connection.
    ~HttpServer();

    const std::string& url() const;
    SocketTraffic traffic() const;

    // Returns when the work is done.
    void RunOnSocketThread(const std::function<void()>& work);

    // Runs the work on the socket thread again and again, for as long as the server lives.
    void Repeat(std::chrono::milliseconds period, std::function<void()> work);

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Server
