#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "platform/gameserver/Session.h"
#include "platform/net/Url.h"

namespace Platform::GameServer {

using SessionPtr = std::shared_ptr<Session>;

// For an account that the sign-in creates, and for the session.
struct SignInOptions {
    std::string username;
    Variables variables;
};

// The HTTP side of a game server that speaks the Nakama protocol. Every sign-in may create the account. A session's
// token lasts only a minute and is renewed whenever a request needs that. No callback runs once the client is gone.
class Client : public Engine::Tracked {
public:
    // Uses the address's scheme, host and port. Throws std::invalid_argument unless it is an http or https address.
    Client(const std::string& address, const std::string& serverKey);

    void AuthenticateCustom(const std::string& id, const SignInOptions& options, Callback<SessionPtr> onDone);
    void AuthenticateDevice(const std::string& id, const SignInOptions& options, Callback<SessionPtr> onDone);
    // Also imports the player's friends.
    void AuthenticateFacebook(const std::string& token, const SignInOptions& options, Callback<SessionPtr> onDone);

    // Ids that nobody has are left out of the answer.
    void GetUsers(const SessionPtr& session, const std::vector<std::string>& ids, Callback<std::vector<User>> onDone);
    void UpdateAccount(const SessionPtr& session, const AccountUpdate& update, Callback<Done> onDone);

    // Renews the session first if it is near its end, or if `isRefused`: the server's clock may be ahead of ours.
    void KeepFresh(const SessionPtr& session, bool isRefused, Callback<Done> onDone);

    const Url& address() const { return url; }

private:
    void Authenticate(const std::string& kindAndQuery, Engine::Json body, const SignInOptions& options,
                      Callback<SessionPtr> onDone);
    void RequestTokens(HttpRequest request, const SessionPtr& session, Callback<Done> onDone);
    void SendAs(const SessionPtr& session, HttpRequest request, bool isRetry, Callback<Engine::Json> onDone);
    HttpRequest PostWithKey(const std::string& path, const Engine::Json& body) const;

    Url url;
    std::string keyHeader;
};

}  // namespace Platform::GameServer
