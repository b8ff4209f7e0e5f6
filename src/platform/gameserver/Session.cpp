#include "platform/gameserver/Session.h"

#include "engine/core/Clock.h"
#include "platform/net/Base64.h"

namespace Platform::GameServer {

using namespace Engine;

bool Session::IsExpired(int secondsFromNow) const {
    return Clock::UnixSeconds() + secondsFromNow >= claims.exp;
}

void Session::Adopt(const Json& answer) {
    const std::string& token = answer["token"].AsString();
    const std::string& refresh = answer["refresh_token"].AsString();
    const bool isNewAccount = FromJson<bool>(answer["created"]);

    // The claims, between the token's two dots, are the only place where the server tells the user's id.
    const std::size_t start = token.find('.') + 1;
    const auto text = Base64::Decode(token.substr(start, token.find('.', start) - start));
    auto read = FromJson<Claims>(Json::Parse(text.value_or("")));
    if (read.uid.empty()) throw JsonError("uid: missing");

    accessToken = token;
    refreshToken = refresh;
    claims = std::move(read);
    hasCreatedAccount |= isNewAccount;
}

}  // namespace Platform::GameServer
