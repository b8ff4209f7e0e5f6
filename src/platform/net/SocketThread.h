#pragma once

#include <map>
#include <memory>

#include "engine/core/MainThread.h"
#include "platform/net/WebSocket.h"

namespace Platform {

class SocketLink;

// The thread that serves the run's WebSockets. Its methods are for the main thread, where the events come too.
class SocketThread : public Engine::Tracked {
public:
    SocketThread();
    // Cuts the connections that are still open.
    ~SocketThread() override;

    // Answers the new socket's id.
    int Open(const Url& url, std::chrono::milliseconds connectTimeout, WebSocket::Events events);
    void Send(int id, std::string text);
    void Close(int id);

private:
    struct Worker;

    void WithLink(int id, std::function<void(SocketLink&)> command);
    void OnNetworkLost();

    std::map<int, WebSocket::Events> listeners;  // of the sockets that have not ended
    int lastId = 0;
    std::unique_ptr<Worker> worker;
};

}  // namespace Platform
