#pragma once

#include "server/common/SigningKeys.h"
#include "server/common/TokenSigner.h"

namespace Server {

// The two kinds of token of a cloud account. The user id is the claim "sub" of both.
struct CloudTokens {
    CloudTokens(const SigningKeys& keys, const Clock& clock)
        : id(keys.For("cloud id"), std::chrono::hours(1), clock),
          refresh(keys.For("cloud refresh"), std::chrono::years(10), clock) {}

    TokenSigner id;
    TokenSigner refresh;
};

}  // namespace Server
