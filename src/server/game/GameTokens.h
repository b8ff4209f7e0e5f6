#pragma once

#include "server/common/SigningKeys.h"
#include "server/common/TokenSigner.h"

namespace Server {

// The game server's tokens, as short-lived as a real server's, so that a client that forgets to refresh fails here too.
struct GameTokens {
    GameTokens(const SigningKeys& keys, const Clock& clock)
        : access(keys.For("game access"), std::chrono::seconds(60), clock),
          refresh(keys.For("game refresh"), std::chrono::hours(1), clock),
          match(keys.For("game match"), std::chrono::seconds(30), clock) {}

    TokenSigner access;
    TokenSigner refresh;
    TokenSigner match;
};

}  // namespace Server
