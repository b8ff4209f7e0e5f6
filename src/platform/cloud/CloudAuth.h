#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/cloud/Credential.h"
#include "platform/net/Result.h"

namespace Platform {

struct CloudUser {
    std::string userId;
    std::string displayName;
    std::vector<std::string> providers;  // of the linked credentials; none for an anonymous account

    bool HasProvider(std::string_view provider) const;
};

// The client of the cloud's sign-in service (Firebase Authentication, over REST). It keeps its tokens in memory only:
// every run signs in anew.
class CloudAuth : public Engine::Tracked {
public:
    static CloudAuth& instance();

    // No account carries that password credential. A password sign-in never creates an account.
    static bool IsUnknownCredential(const Failure& failure);

    const std::optional<CloudUser>& currentUser() const { return user; }
    // Raised when another user, or nobody, has become the current one; before the callback of the call that did it.
    Engine::Event<> OnStateChanged;

    // A sign-in replaces the current user; one that fails leaves them.
    void SignInAnonymously(Callback<CloudUser> onDone);
    void SignIn(const Credential& credential, Callback<CloudUser> onDone);
    // Also abandons the sign-ins under way.
    void SignOut();

    // These fail while nobody is signed in. Linking a credential that any account has, the user's own too, is
    // refused with "EMAIL_EXISTS" or "FEDERATED_USER_ID_ALREADY_LINKED".
    void Link(const Credential& credential, Callback<CloudUser> onDone);
    void Reauthenticate(const Credential& credential, Callback<CloudUser> onDone);
    void SetDisplayName(const std::string& name, Callback<CloudUser> onDone);

    // The id token, refreshed first when it is near its end or `mustRefresh` is set.
    void GetIdToken(bool mustRefresh, Callback<std::string> onDone);

private:
    struct Tokens {
        std::string id;
        std::string refresh;
        std::int64_t expiresAt = 0;  // Unix seconds on this device's clock
    };

    static Result<Tokens> ReadTokens(const Engine::Json& answer);

    // Makes a call that answers with tokens, reads the account and makes it the current one.
    void Enter(const std::string& operation, Engine::Json body, std::string requiredUserId, Callback<CloudUser> onDone);
    void Adopt(const Tokens& newTokens, const CloudUser& newUser);

    std::optional<CloudUser> user;
    Tokens tokens;
    int signOutCount = 0;
};

}  // namespace Platform
