#pragma once

#include "server/cloud/CloudAccounts.h"

namespace Server {

// What a sign-in provider says about somebody. This server cannot ask a real provider, so a provider's token is the
// profile itself, as JSON: {"sub": ID} with, if known, "name" and "email".
struct ProviderProfile {
    Identity identity;
    std::string name{};
    std::string email{};

    // Nothing when the token is not of that form.
    static std::optional<ProviderProfile> FromToken(std::string provider, std::string_view token);
};

}  // namespace Server
