#pragma once

#include "platform/gameserver/GameRecords.h"
#include "platform/net/Http.h"

namespace Platform::GameServer {

// A sign-in to the game server. The client renews its tokens in place.
class Session {
public:
    const std::string& userId() const { return claims.uid; }
    const std::string& username() const { return claims.usn; }
    const std::string& token() const { return accessToken; }
    const Variables& variables() const { return claims.vrs; }
    // The sign-in created the account.
    bool isCreated() const { return hasCreatedAccount; }
    bool IsExpired(int secondsFromNow = 0) const;

private:
    friend class Client;

    struct Claims {
        std::string uid;
        std::string usn;
        Variables vrs;
        std::int64_t exp = 0;
        JSON_FIELDS(uid, usn, vrs, exp)
    };

    // Takes the tokens of a sign-in's or a refresh's answer. Throws JsonError, and then changes nothing.
    void Adopt(const Engine::Json& answer);

    std::string accessToken;
    std::string refreshToken;
    Claims claims;
    bool hasCreatedAccount = false;
    HttpRequest signIn;  // to repeat when even the refresh token has run out
};

}  // namespace Platform::GameServer
