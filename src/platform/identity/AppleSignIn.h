#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Platform {

// Sign in with Apple, played by a local identity.
class AppleSignIn final : public Engine::Component {
public:
    struct Outcome {
        std::string userId;
        std::string idToken;  // a secret
        std::optional<std::string> error;
    };

    void Login(std::function<void(const Outcome&)> onDone);
};

}  // namespace Platform
