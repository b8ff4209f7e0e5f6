#pragma once

#include "server/cloud/CloudTokens.h"
#include "server/cloud/ProviderProfile.h"
#include "server/common/SlidingWindow.h"
#include "server/http/HttpMessage.h"

namespace Server {

// Cloud sign-in: the part of the Firebase Authentication REST protocol that the game uses. Password hashes are
// slow work, for the pool.
class AuthService {
public:
    // `intervalClock` times the limits.
    AuthService(CloudAccounts& accounts, const CloudTokens& tokens, Clock clock, int passwordIterations,
                const ServerLimits& limits, const Clock& intervalClock);

    // Nothing when the request is for another service.
    std::optional<HttpReply> Handle(const HttpRequest& request);

private:
    Json Run(std::string_view operation, const Json& body);
    HttpReply SignUp(const Json& body, const std::string& peer);
    Json SignUpWithPassword(const Json& body, CloudAccount account, const std::string& passwordHash);
    HttpReply SignInWithPassword(const Json& body);
    Json FinishPasswordSignIn(const std::string& email, const std::string& checkedHash, bool matches);
    Json SignInWithIdp(const Json& body);
    Json SignInWithGameCenter(const Json& body);
    Json Update(const Json& body);
    Json Refresh(const Form& form);

    // Links when the body has an id token, else signs in.
    Json UseProvider(const ProviderProfile& profile, const Json& body);
    Json LinkProvider(const ProviderProfile& profile, const Json& body);
    Json SignInWithProvider(const ProviderProfile& profile);

    // The account of the body's id token.
    CloudAccount Caller(const Json& body);

    // Saves the account and answers with its new tokens.
    Json SignIn(CloudAccount& account, const std::string& provider);
    // The same for a stored account that the sign-in changes in nothing but its time, which it does without if need be.
    Json SignInAgain(CloudAccount& account, const std::string& provider);
    Json NewTokens(const CloudAccount& account, const std::string& provider) const;
    std::string IdToken(const CloudAccount& account, const Json& signIn) const;

    CloudAccounts& accounts;
    const CloudTokens& tokens;
    Clock clock;
    int passwordIterations;
    SlidingWindow failedPasswords;  // By e-mail.
    SlidingWindow signIns;          // By address, as are the two below.
    SlidingWindow anonymousAccounts;
};

}  // namespace Server
