#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "platform/net/Url.h"

namespace Platform {

class SocketThread;

struct SocketEnd {
    enum class Kind {
        Refused,  // the server answered the opening request with the HTTP status in `code`
        Closed,   // by either side, or the connection was cut; `code` is the close frame's status, if any
        Failed,   // no connection, a bad certificate, a silent server or a broken protocol
    };

    Kind kind = Kind::Closed;
    int code = 0;
    std::string message;
};

// One WebSocket connection for text messages, plain or over TLS with a verified certificate. A thread of its own
// keeps it alive and answers pings, also while no frame runs; the events come on the main thread.
class WebSocket : public Engine::Tracked {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<void(const std::string&)> onMessage;
        // The last event, and exactly once, whether or not the socket ever opened.
        std::function<void(const SocketEnd&)> onEnd;
    };

    // Starts to connect; http stands for ws, https for wss.
    WebSocket(const Url& url, std::chrono::milliseconds connectTimeout, Events events);
    // Closes the connection; no further event comes.
    ~WebSocket() override;

    // Dropped unless the socket is open.
    void Send(std::string text);
    // After what was sent before. Completes even if the server never answers.
    void Close();

private:
    Engine::Handle<SocketThread> thread;
    int id = 0;
};

}  // namespace Platform
