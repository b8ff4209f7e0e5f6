#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/identity/IdentityPrompt.h"

namespace Platform {

// Who the player is to one provider. A name is all there is to it: the same name, in any case of its letters, is the
// same person on every device. Only minigolf-server accepts its token.
struct LocalIdentity {
    IdentityKind kind = IdentityKind::SocialNetwork;
    std::string name;

    std::string id() const;
    std::string token() const;

    // The one that stayed logged in on this device.
    static std::optional<LocalIdentity> Stored(IdentityKind kind);
    // Whether LogIn can answer anybody: one stayed logged in, or the player can be asked.
    static bool CanLogIn(IdentityKind kind);
    // Answers the stored identity, else asks the player and stores that; none when they cancel. Never inside the call.
    static void LogIn(IdentityKind kind, std::function<void(const std::optional<LocalIdentity>&)> onDone);
    static void LogOut(IdentityKind kind);
};

// Made at the first request and kept in the data folder.
std::string DeviceUniqueIdentifier();

}  // namespace Platform
