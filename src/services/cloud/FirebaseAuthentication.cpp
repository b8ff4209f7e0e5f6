/*
 * Wraps the platform's account service: it builds credentials, starts the request and passes the
 * outcome to the caller's callbacks. Sign-ins through a provider go through SignInByProvider,
 * which also links the id credential to an account without one, so that the player id alone can
 * open it later. Links share Link, which needs a signed-in user. Requests call Init on their way,
 * so the state listener gets attached by the first one made online.
 */
#include "services/cloud/FirebaseAuthentication.h"

#include <algorithm>
#include <cctype>

#include "foundation/utilities/Extension.h"
#include "platform/identity/GameService.h"
#include "services/cloud/FirebaseManager.h"

namespace Golf::Services::GolfFirebase {

using FirebaseExtensions::TextTo;
using Platform::CloudUser;
using Platform::Credential;

std::string FirebaseAuthentication::GetGuestName(std::string_view userId) {
    return fmt::format("{}{}", GUEST_PREFIX, Extension::ShortUserId(userId));
}

void FirebaseAuthentication::Init() {
    // Offline, isInit stays false, so a later operation tries again; once it is true the listener
    // is not added twice.
    if (isInit || !connection.IsConnected()) return;
    FirebaseManager::Log("Auth Init");
    isInit = true;
    Auth().OnStateChanged.Add(this, &FirebaseAuthentication::AuthStateChanged);
}

void FirebaseAuthentication::AuthStateChanged() {
    const std::string userId = User() ? User()->userId : "";
    // The service may report a state without a change of user; comparing ids keeps such repeats
    // out of the log.
    if (userId == lastUserId) return;
    // On sign-out the new id is empty, so the log shows the id that has just left.
    const std::string_view shown = Extension::ShortUserId(userId.empty() ? lastUserId : userId);
    FirebaseManager::Log(fmt::format("{}{}", userId.empty() ? "Signed out " : "Signed in ", shown));
    lastUserId = userId;
}

// Derives the same email and password from an id each time, so nothing has to be stored on the
// device. The email part is lower-cased but the hash takes the id as given: "AbC1" gives "abc1"
// plus the suffix, and the hash of the key followed by "AbC1". An id passed in different letter
// case therefore finds the same email with a wrong password.
Credential FirebaseAuthentication::GetCredential(const std::string& userId) const {
    std::string email = userId;
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(email, email.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Credential::Password(email + settings.emailSuffix, Extension::ComputeSHA256(settings.passwordKey + userId));
}

FirebaseAuthentication::UserCallback FirebaseAuthentication::Await(std::string operation, OnUser onComplete,
                                                                   OnError onError) {
    Init();
    return FirebaseExtensions::Await<CloudUser>(connection, std::move(operation), onComplete, TextTo(onError));
}

FirebaseAuthentication::OnUser FirebaseAuthentication::OnSignIn(OnUser onComplete) {
    // Wraps the handler so that the sign-in is logged first; an empty handler is allowed.
    return [onComplete = std::move(onComplete)](const CloudUser& user) {
        FirebaseManager::Log(fmt::format("OnSignIn: User ID = {}", Extension::ShortUserId(user.userId)));
        if (onComplete) onComplete(user);
    };
}

void FirebaseAuthentication::SignInAnonymous(OnUser onComplete, OnError onError) {
    Auth().SignInAnonymously(Await("SignIn Anonymous", OnSignIn(onComplete), onError));
}

void FirebaseAuthentication::SignInByUserId(const std::string& userId, OnUser onComplete, OnError onError,
                                            std::function<void()> onUnknown) {
    // This method uses the shared Await template directly, to see the whole failure and not just
    // its text, so it must call Init itself.
    Init();
    const auto onFailure = [=](const Platform::Failure& failure) {
        // An unknown credential goes to onUnknown alone, and onError stays silent. Without
        // onUnknown it is reported like other failures.
        if (onUnknown && Platform::CloudAuth::IsUnknownCredential(failure)) return onUnknown();
        TextTo(onError)(failure);
    };
    Auth().SignIn(GetCredential(userId),
                  FirebaseExtensions::Await<CloudUser>(connection, "SignIn", OnSignIn(onComplete), onFailure));
}

void FirebaseAuthentication::SignInByFacebook(const std::string& accessToken, OnUser onComplete, OnError onError) {
    SignInByProvider("Facebook", Credential::Facebook(accessToken), onComplete, onError);
}

// Two requests in a row: the game service's proof is turned into a credential, then that
// credential signs in. A failure in either reaches onError.
void FirebaseAuthentication::SignInByGameCenter(OnUser onComplete, OnError onError) {
    GetGameCenterCredential(
        [=, this](const Credential& credential) { SignInByProvider("GameCenter", credential, onComplete, onError); },
        onError);
}

void FirebaseAuthentication::SignInByApple(const std::string& idToken, const std::string& rawNonce, OnUser onComplete,
                                           OnError onError) {
    SignInByProvider("Apple", Credential::Apple(idToken, rawNonce), onComplete, onError);
}

void FirebaseAuthentication::SignInByProvider(std::string provider, const Credential& credential, OnUser onComplete,
                                              OnError onError) {
    // Runs after the provider has accepted the user. An account that already has a password
    // credential is finished; otherwise the id credential is linked first, and onComplete waits
    // for that link. If the link fails the caller gets onError although the provider's sign-in
    // succeeded.
    const auto ensureIdCredential = [=, this](const CloudUser& user) {
        // The service refuses a second link of the same credential.
        if (user.HasProvider(Platform::Provider::PASSWORD)) return OnSignIn(onComplete)(user);
        FirebaseManager::Log(
            fmt::format("SignIn by {} success! Linking UserID = {}", provider, Extension::ShortUserId(user.userId)));
        LinkByUserId(user.userId, OnSignIn(onComplete), onError);
    };
    Auth().SignIn(credential, Await("Sign by " + provider, ensureIdCredential, onError));
}

void FirebaseAuthentication::SignOut() {
    // Attaches the state listener first, when online, so that it can see this sign-out.
    Init();
    Auth().SignOut();
}

void FirebaseAuthentication::LinkByUserId(const std::string& userId, OnUser onComplete, OnError onError) {
    Link("User ID", GetCredential(userId), onComplete, onError);
}

void FirebaseAuthentication::LinkByFacebook(const std::string& accessToken, OnUser onComplete, OnError onError) {
    Link("Facebook", Credential::Facebook(accessToken), onComplete, onError);
}

void FirebaseAuthentication::LinkByGameCenter(OnUser onComplete, OnError onError) {
    GetGameCenterCredential(
        [=, this](const Credential& credential) { Link("GameCenter", credential, onComplete, onError); }, onError);
}

void FirebaseAuthentication::LinkByApple(const std::string& idToken, const std::string& rawNonce, OnUser onComplete,
                                         OnError onError) {
    Link("Apple", Credential::Apple(idToken, rawNonce), onComplete, onError);
}

void FirebaseAuthentication::Link(std::string way, const Credential& credential, OnUser onComplete, OnError onError) {
    // With nobody signed in neither callback runs, so a caller that waits for an answer must check
    // IsSignedIn beforehand.
    if (IsSignedIn()) Auth().Link(credential, Await("Link by " + way, onComplete, onError));
}

void FirebaseAuthentication::GetGameCenterCredential(std::function<void(const Credential&)> onComplete,
                                                     OnError onError) {
    // The proof is fetched anew for each call and handed on as a credential inside the success
    // handler; nothing is kept here.
    Platform::GameService::GetProof(FirebaseExtensions::Await<Platform::GameCenterProof>(
        connection, "Get Credential by GameCenter",
        [onComplete](const Platform::GameCenterProof& proof) { onComplete(Credential::GameCenter(proof)); },
        TextTo(onError)));
}

// Proves the current user again with the id credential, so the account must already have that
// credential linked.
void FirebaseAuthentication::Reauthenticate(std::function<void()> onComplete, OnError onError) {
    if (!IsSignedIn()) return;
    const auto done = [onComplete](const CloudUser&) {
        if (onComplete) onComplete();
    };
    Auth().Reauthenticate(GetCredential(User()->userId), Await("Reauthenticate", done, onError));
}

void FirebaseAuthentication::SetDisplayName(const std::string& name, std::function<void(const std::string&)> onComplete,
                                            OnError onError) {
    if (!IsSignedIn()) return;
    const auto done = [onComplete](const CloudUser& user) {
        // Reports the name held by the returned user, not the argument that was sent.
        if (onComplete) onComplete(user.displayName);
    };
    Auth().SetDisplayName(name, Await("Update Display Name", done, onError));
}

}  // namespace Golf::Services::GolfFirebase
