#include "server/common/TokenSigner.h"

#include "server/common/Base64.h"
#include "server/common/Crypto.h"
#include "server/common/Text.h"

namespace Server {

TokenSigner::TokenSigner(std::string key, std::chrono::seconds lifetime, Clock clock)
    : key(std::move(key)), validFor(lifetime), clock(std::move(clock)) {}

std::string TokenSigner::Issue(Json claims) const {
    claims["exp"] = UnixSeconds(clock) + validFor.count();
    const std::string signedPart =
        Base64::EncodeUrl(R"({"alg":"HS256","typ":"JWT"})") + '.' + Base64::EncodeUrl(ToText(claims));
    return signedPart + '.' + Signature(signedPart);
}

std::optional<Json> TokenSigner::ReadSigned(std::string_view token) const {
    const auto pieces = Split(token, '.');
    if (pieces.size() != 3) return std::nullopt;
    if (!Crypto::SecretsMatch(pieces[2], Signature(token.substr(0, token.rfind('.'))))) return std::nullopt;
    return ParseJson(Base64::Decode(pieces[1]).value_or(""));
}

bool TokenSigner::HasExpired(const Json& claims) const {
    return claims.at("exp").get<std::int64_t>() <= UnixSeconds(clock);
}

std::optional<Json> TokenSigner::Verify(std::string_view token) const {
    auto claims = ReadSigned(token);
    if (claims && HasExpired(*claims)) claims.reset();
    return claims;
}

std::string TokenSigner::Signature(std::string_view signedPart) const {
    return Base64::EncodeUrl(Crypto::HmacSha256(key, signedPart));
}

}  // namespace Server
