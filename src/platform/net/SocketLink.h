#pragma once

#include <memory>

#include "engine/core/PendingWork.h"
#include "platform/net/SocketLedger.h"
#include "platform/net/WebSocket.h"

namespace boost::asio {
class io_context;
}

namespace Platform {

// The worker thread's side of one WebSocket.
class SocketLink {
public:
    struct Setup {
        int id;
        Url url;
        std::chrono::milliseconds connectTimeout;
        WebSocket::Events events;  // to be called on the main thread
        std::shared_ptr<Engine::ActionQueue> mainThread;
        std::shared_ptr<SocketLedger> ledger;  // may be null
        Engine::PendingWork::Token opening;
    };

    static std::shared_ptr<SocketLink> Open(boost::asio::io_context& io, Setup setup);
    virtual ~SocketLink() = default;

    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
    // Ends the connection without a word to the server.
    virtual void Cut(std::string reason) = 0;
};

}  // namespace Platform
