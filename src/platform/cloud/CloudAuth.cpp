/*
 * Signs users in over REST and holds the current user and their tokens in memory. Sign-in, linking
 * and reauthentication share one path, Enter: a first call issues tokens, a second looks up the
 * account they belong to, and only when both succeed does Adopt store tokens and user together.
 * Work for a signed-in user starts at GetIdToken, which hands out the held token or trades the
 * refresh token for a new one. Answers arrive later, so they are checked against the sign-out
 * count or the user id before they change anything.
 */
#include "platform/cloud/CloudAuth.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "platform/cloud/CloudRefusal.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using namespace Engine;

// An id token counts as expired this many seconds early, so that it does not run out on its way to
// a service. With expiresAt 1000 the held token is handed out until 939 and refreshed from 940 on.
constexpr int REFRESH_EARLY_SECONDS = 60;

Failure NotSignedIn() {
    return {"Nobody is signed in", "NO_USER"};
}

Failure UserMismatch() {
    return {"The credential belongs to another user", "USER_MISMATCH"};
}

// The body is taken by value because the flag is added to it. A lookup issues no tokens, so it
// goes without the flag.
void Call(const std::string& operation, Json body, Callback<Json> onDone) {
    const auto settings = CloudSettings::Load();
    if (operation != "lookup") body.Set("returnSecureToken", true);
    auto request = HttpRequest::WithJson(
        "POST", settings.accountsUrl + "/v1/accounts:" + operation + "?key=" + UrlEscape(settings.apiKey), body);
    request.headers.push_back("x-ios-bundle-identifier: " + settings.bundleId);
    Http::SendForJson(std::move(request), ReadCloudRefusal, std::move(onDone));
}

// Reads an account entry of a lookup as well as the whole answer to "update"; both use these field
// names.
CloudUser ReadUser(const Json& account) {
    CloudUser user{account["localId"].AsString(), TextOrEmpty(account["displayName"])};
    const Json& providers = account["providerUserInfo"];
    for (std::size_t i = 0; i < providers.size(); ++i) user.providers.push_back(providers[i]["providerId"].AsString());
    return user;
}

CloudUser ReadLookup(const Json& answer) {
    return ReadUser(answer["users"][std::size_t{0}]);
}

// The lifetime comes as text: "3600" read at Unix time 1000 gives 4600. Text that does not start
// with a number counts as 0, so such a token is refreshed at its next use.
std::int64_t ExpiryTime(const Json& seconds) {
    return Clock::UnixSeconds() + std::atoi(seconds.AsString().c_str());
}

}  // namespace

bool CloudUser::HasProvider(std::string_view provider) const {
    return std::ranges::find(providers, provider) != providers.end();
}

CloudAuth& CloudAuth::instance() {
    return PerRun<CloudAuth>();
}

// The second code is also the service's answer to a wrong password, so a match does not prove that
// the e-mail address is free.
bool CloudAuth::IsUnknownCredential(const Failure& failure) {
    return failure.code == "EMAIL_NOT_FOUND" || failure.code == "INVALID_LOGIN_CREDENTIALS";
}

void CloudAuth::SignInAnonymously(Callback<CloudUser> onDone) {
    // With no credential in the body the service has nothing to find an old account by, so each
    // call creates a new one.
    Enter("signUp", Json::Object(), "", std::move(onDone));
}

void CloudAuth::SignIn(const Credential& credential, Callback<CloudUser> onDone) {
    Enter(credential.signInOperation, credential.fields, "", std::move(onDone));
}

void CloudAuth::SignOut() {
    // Counted even when nobody is signed in, because a first sign-in may be under way; Enter
    // compares the count before it adopts a user.
    ++signOutCount;
    tokens = {};
    if (std::exchange(user, std::nullopt)) OnStateChanged.Raise();
}

// The id token in the body makes the service add the credential to that account. `user` is set
// inside the callback, since GetIdToken succeeds only while the user it was asked for is still
// current.
void CloudAuth::Link(const Credential& credential, Callback<CloudUser> onDone) {
    GetIdToken(false, [this, credential, onDone](const Result<std::string>& idToken) {
        if (!idToken) return onDone(idToken.failure());
        Json body = credential.fields;
        body.Set("idToken", *idToken);
        Enter(credential.linkOperation, std::move(body), user->userId, onDone);
    });
}

// Signs in again but demands the same user id, so a credential of another account fails with
// "USER_MISMATCH" and leaves the current user and tokens as they were.
void CloudAuth::Reauthenticate(const Credential& credential, Callback<CloudUser> onDone) {
    if (!user) return FailLater(std::move(onDone), NotSignedIn());
    Enter(credential.signInOperation, credential.fields, user->userId, std::move(onDone));
}

void CloudAuth::SetDisplayName(const std::string& name, Callback<CloudUser> onDone) {
    GetIdToken(false, [this, name, onDone](const Result<std::string>& idToken) {
        if (!idToken) return onDone(idToken.failure());
        const auto keep = [this, onDone](const Result<CloudUser>& updated) {
            // The user may have changed while the call was under way; the name is then not copied
            // to the new one. The caller gets the answer either way.
            if (updated && user && user->userId == updated->userId) user->displayName = updated->displayName;
            onDone(updated);
        };
        Call("update", Json::Object{{"idToken", *idToken}, {"displayName", name}},
             WhileAlive(this, Reading<CloudUser>(ReadUser, keep)));
    });
}

void CloudAuth::GetIdToken(bool mustRefresh, Callback<std::string> onDone) {
    if (!user) return FailLater(std::move(onDone), NotSignedIn());

    const auto finish = [this, userId = user->userId, onDone](const Result<Tokens>& fresh) {
        if (!fresh) return onDone(fresh.failure());
        // Tokens that arrive after a sign-out or a change of user belong to the former user and
        // are dropped.
        if (!user || user->userId != userId) return onDone(NotSignedIn());
        tokens = *fresh;
        onDone(tokens.id);
    };
    if (!mustRefresh && Clock::UnixSeconds() + REFRESH_EARLY_SECONDS < tokens.expiresAt) {
        // Posted, so that the callback does not run inside the call. `tokens` is read when the
        // posted work runs, so a refresh finished in between is picked up.
        return MainThread::Post(WhileAlive(this, [this, finish] { finish(tokens); }));
    }

    const auto settings = CloudSettings::Load();
    const auto read = [](const Json& answer) {
        return Tokens{answer["id_token"].AsString(), answer["refresh_token"].AsString(),
                      ExpiryTime(answer["expires_in"])};
    };
    // This endpoint takes a form instead of JSON and names its fields with underscores, hence a
    // reader of its own beside ReadTokens.
    Http::SendForJson({"POST",
                       settings.tokenUrl + "/v1/token?key=" + UrlEscape(settings.apiKey),
                       {"Content-Type: application/x-www-form-urlencoded"},
                       "grant_type=refresh_token&refresh_token=" + UrlEscape(tokens.refresh)},
                      ReadCloudRefusal, WhileAlive(this, Reading<Tokens>(read, finish)));
}

// Two refusals come with status 200, one of them even with a user id.
Result<CloudAuth::Tokens> CloudAuth::ReadTokens(const Json& answer) {
    if (const std::string code = TextOrEmpty(answer["errorMessage"]); !code.empty()) return Failure{code, code};
    if (answer["needConfirmation"] == Json(true)) {
        return Failure{"The e-mail address belongs to another account", "NEED_CONFIRMATION"};
    }
    return Tokens{answer["idToken"].AsString(), answer["refreshToken"].AsString(), ExpiryTime(answer["expiresIn"])};
}

// An empty requiredUserId accepts any account. The sign-out count is noted before the first call:
// if it was 2 then and SignOut makes it 3, the looked-up user is refused with "NO_USER" and not
// adopted.
void CloudAuth::Enter(const std::string& operation, Json body, std::string requiredUserId, Callback<CloudUser> onDone) {
    const auto lookUp = [this, requiredUserId, onDone, signOutsThen = signOutCount](const Result<Tokens>& issued) {
        if (!issued) return onDone(issued.failure());
        const auto finish = [=, this](const Result<CloudUser>& found) {
            if (!found) return onDone(found);
            if (signOutCount != signOutsThen) return onDone(NotSignedIn());
            if (!requiredUserId.empty() && found->userId != requiredUserId) return onDone(UserMismatch());
            Adopt(*issued, *found);
            onDone(found);
        };
        Call("lookup", Json::Object{{"idToken", issued->id}}, WhileAlive(this, Reading<CloudUser>(ReadLookup, finish)));
    };
    Call(operation, std::move(body), WhileAlive(this, Reading<Tokens>(ReadTokens, lookUp)));
}

// Both members are set before the event, so listeners already see the new user with matching
// tokens. Linking or reauthenticating renews tokens and providers of the same user without raising
// it.
void CloudAuth::Adopt(const Tokens& newTokens, const CloudUser& newUser) {
    const bool isAnotherUser = !user || user->userId != newUser.userId;
    tokens = newTokens;
    user = newUser;
    if (isAnotherUser) OnStateChanged.Raise();
}

}  // namespace Platform
