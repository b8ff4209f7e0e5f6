/*
 * Reads a provider's token as a JSON profile and refuses it without a non-empty text "sub".
 */
#include "server/cloud/ProviderProfile.h"

#include "server/common/Json.h"
#include "server/common/Text.h"

namespace Server {

constexpr std::size_t MAX_TOKEN_BYTES = 2048;

std::optional<ProviderProfile> ProviderProfile::FromToken(std::string provider, std::string_view token) {
    // The size is checked first, so that an overlong token is never parsed.
    const auto claims = token.size() <= MAX_TOKEN_BYTES ? ParseJson(token) : std::nullopt;
    if (!claims || !Member(*claims, "sub").is_string() || TextMember(*claims, "sub").empty()) return std::nullopt;
    // Lower case makes spellings of one address compare equal.
    return ProviderProfile{{std::move(provider), TextMember(*claims, "sub")},
                           TextMember(*claims, "name"),
                           ToLower(TextMember(*claims, "email"))};
}

}  // namespace Server
