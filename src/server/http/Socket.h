#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/HttpMessage.h"

namespace Server {

// A client's WebSocket, as a service sees it. No call reaches back into the service before it returns.
class Socket {
public:
    virtual void Send(std::string text) = 0;
    virtual void Ping() = 0;
    virtual void Close() = 0;

protected:
    ~Socket() = default;
};

// The service's side of one socket. It is destroyed when the socket ends, however that happens.
class SocketListener {
public:
    virtual ~SocketListener() = default;

    virtual void OnMessage(std::string_view text) = 0;
    virtual void OnPong() = 0;
};

// Decides on a request for a socket: null refuses it as not authorised.
using SocketAcceptor = std::function<std::unique_ptr<SocketListener>(const HttpRequest&, Socket&)>;

}  // namespace Server
