#pragma once

#include "server/common/SlidingWindow.h"
#include "server/game/GameTokens.h"
#include "server/game/PlayerAccounts.h"
#include "server/http/HttpMessage.h"

namespace Server {

// The game server's HTTP calls, as Nakama has them: sign-in, session refresh, user lookup and account update.
class AccountService {
public:
    // `signInLimit` is for each address, timed by `intervalClock`.
    AccountService(PlayerAccounts& players, const GameTokens& tokens, std::string serverKey, RateLimit signInLimit,
                   const Clock& intervalClock);

    // Also answers, with "not found", whatever no service knows.
    HttpResponse Handle(const HttpRequest& request);

private:
    Json Route(const HttpRequest& request);
    Json Authenticate(std::string_view kind, const HttpRequest& request);
    Json Refresh(const HttpRequest& request);
    Json FindUsers(const HttpRequest& request);
    Json UpdateAccount(const HttpRequest& request);

    void RequireServerKey(const HttpRequest& request) const;
    PlayerAccount Caller(const HttpRequest& request);
    Json Session(const PlayerAccount& account, const std::string& signInId, const Json& vars) const;

    PlayerAccounts& players;
    const GameTokens& tokens;
    std::string serverKey;
    IdSource signInIds;
    SlidingWindow signIns;
};

}  // namespace Server
