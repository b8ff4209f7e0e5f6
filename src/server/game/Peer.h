#pragma once

#include "server/common/Json.h"
#include "server/http/Socket.h"

namespace Server {

// A signed-in socket. One user may have several; the session id tells them apart.
struct Peer {
    Socket& socket;
    Json presence;  // {"user_id", "session_id", "username"}

    void Send(const char* event, Json message) const {
        Json envelope;
        envelope[event] = WithoutZeros(std::move(message));
        socket.Send(ToText(envelope));
    }
};

}  // namespace Server
