#pragma once

#include "server/common/Json.h"

namespace Server {

// One request on a socket, checked as strictly as a real game server checks it.
struct Envelope {
    std::string cid;   // Repeated in the reply.
    std::string type;  // The name of its one message member, such as "match_join".

    // Holds only members known for the type, each of its proper JSON type and none null. Integers are numbers,
    // also those that came as text, and bytes are in standard base64.
    Json message;

    // Nothing for a text that costs its sender the connection.
    static std::optional<Envelope> Parse(std::string_view text);
};

// Thrown to refuse a request; the socket stays open.
struct RequestError {
    enum class Code { Other = 0, BadInput = 3, MatchNotFound = 4 };

    Code code;
    std::string message;
};

}  // namespace Server
