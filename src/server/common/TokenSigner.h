#pragma once

#include <chrono>
#include <cstdint>

#include "server/ServerOptions.h"
#include "server/common/Json.h"

namespace Server {

// Issues and checks one kind of JSON web token (HS256). Each kind has its own key, so none works in another's place.
class TokenSigner {
public:
    TokenSigner(std::string key, std::chrono::seconds lifetime, Clock clock);

    // Adds the claim "exp".
    std::string Issue(Json claims) const;

    // The claims of a token that this signer issued, whether or not it has expired.
    std::optional<Json> ReadSigned(std::string_view token) const;
    bool HasExpired(const Json& claims) const;

    // The claims of a token that this signer issued and that has not expired.
    std::optional<Json> Verify(std::string_view token) const;

    std::chrono::seconds lifetime() const { return validFor; }

private:
    std::string Signature(std::string_view signedPart) const;

    std::string key;
    std::chrono::seconds validFor;
    Clock clock;
};

inline std::int64_t UnixSeconds(const Clock& clock) {
    return std::chrono::duration_cast<std::chrono::seconds>(clock()).count();
}

}  // namespace Server
