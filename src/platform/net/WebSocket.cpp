/*
 * Ties a game object to one socket of the run's SocketThread by its id, and passes its calls on.
 */
#include "platform/net/WebSocket.h"

#include "engine/core/PerRun.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Reachability.h"
#include "platform/net/SocketThread.h"

namespace Platform {

WebSocket::WebSocket(const Url& url, std::chrono::milliseconds connectTimeout, Events events) {
    // The thread may keep these callbacks beyond this object, until the socket has ended.
    const Events guarded{WhileAlive(this, std::move(events.onOpen)), WhileAlive(this, std::move(events.onMessage)),
                         WhileAlive(this, std::move(events.onEnd))};
    if (!Reachability::IsReachable()) {
        // Posted, so that onEnd never runs inside the constructor. With no thread set, Send and
        // Close do nothing.
        Engine::MainThread::Post([guarded] { guarded.onEnd({SocketEnd::Kind::Failed, 0, Reachability::NO_NETWORK}); });
        return;
    }
    thread = Engine::PerRun<SocketThread>();
    id = thread->Open(url, connectTimeout, guarded);
}

WebSocket::~WebSocket() {
    Close();
}

void WebSocket::Send(std::string text) {
    if (thread) thread->Send(id, std::move(text));
}

void WebSocket::Close() {
    if (thread) thread->Close(id);
}

}  // namespace Platform
