#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

enum class IdentityKind { SocialNetwork, GameService, Apple };

// Asks the player who they are, in place of a provider's own log-in page. The application wires it to a dialog.
class IdentityPrompt {
public:
    // Called once, with the name, or with none when the player cancels.
    using Answer = std::function<void(std::optional<std::string>)>;

    virtual ~IdentityPrompt() = default;
    virtual void Ask(IdentityKind kind, Answer onAnswer) = 0;
};

}  // namespace Platform
