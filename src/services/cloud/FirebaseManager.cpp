// The connection and the ways of signing in. What follows a sign-in is in FirebaseManagerRecord.cpp.
#include "services/cloud/FirebaseManager.h"

#include "engine/core/EnumName.h"
#include "foundation/utilities/Extension.h"
#include "platform/net/Reachability.h"
#include "platform/net/ServiceSettings.h"

namespace Golf::Services::GolfFirebase {
namespace {

constexpr float LINK_DELAY = 0.5f;  // seconds between making an account and linking its id credential

// Both events sit in one State, which the two accessors below reach through PerRun.
struct State {
    Event<bool> onInternetConnection;
    Event<> onCompleteAuthorization;
};

}  // namespace

Event<bool>& FirebaseManager::onInternetConnection() {
    return PerRun<State>().onInternetConnection;
}

Event<>& FirebaseManager::onCompleteAuthorization() {
    return PerRun<State>().onCompleteAuthorization;
}

void FirebaseManager::Log(std::string_view message) {
    Log::Info("[Firebase] {}", message);
}

void FirebaseManager::LogError(std::string_view message) {
    Log::Error("[Firebase] {}", message);
}

// Subscribes to the watch's two events, which drive closing the copy on a loss and resuming on a
// return.
FirebaseManager::FirebaseManager() {
    connection.OnLost.Add(this, &FirebaseManager::OnConnectionLose);
    connection.OnReturn.Add(this, &FirebaseManager::OnConnectionAppear);
}

bool FirebaseManager::CheckConnection() {
    // Asks the device directly: unlike the watch's IsConnected, this raises no events and does not
    // count a failed service as offline.
    return Platform::Reachability::IsReachable();
}

void FirebaseManager::OnConnectionLose() {
    // Closed before listeners are told, so that a change they make is not written to the cloud.
    copy.Close();
    onInternetConnection()(false);
}

void FirebaseManager::OnConnectionAppear(bool wasAwaited) {
    // False when the first reading was already offline and nobody had begun to wait; then there is
    // nothing to resume, and listeners are just told of the connection.
    if (wasAwaited) Resume();
    onInternetConnection()(true);
}

// Picks up where the outage struck. If the login had not completed or no user is signed in, the
// sign-in starts again; otherwise, with the database enabled, it looks whether the user's record
// exists and either downloads it or reports a user to create.
void FirebaseManager::Resume() {
    // The id of a signed-in account wins over the social id, which serves as the fallback.
    const std::string userId = SignedInIdOr(GetSocialUserId());
    if (loginStatus != LoginStatus::Complete || !auth.IsSignedIn()) {
        Init();
        SignIn(userId);
    } else if (IsEnableDatabase) {
        // A new account's first upload may have been lost with the connection.
        const auto goOn = [this, userId](bool exists) { exists ? GetUserData(userId) : onCreateUser(userId); };
        // The error handler is left empty: a failed check is still logged and noticed by the
        // connection, but no sign-in failure is reported.
        dataBase.CheckUserExists(userId, WhileSignedInAs(userId, goOn), {});
    }
}

void FirebaseManager::Init() {
    // Offline or with authentication switched off, loginStatus keeps its value.
    if (!IsInternetConnected() || !IsEnableAuth) return;
    loginStatus = LoginStatus::Loading;
    auth.Init();
}

// Chooses the way in: offline it starts the wait, whose end leads to Resume and another try; an
// empty id gets an anonymous account; any other id is tried with its own credential.
void FirebaseManager::SignIn(const std::string& userId) {
    if (!IsInternetConnected()) {
        Log::Warning(" no Internet!");
        connection.WaitForConnection();
    } else if (userId.empty()) {
        SignInAnonymously();
    } else {
        // An id that no account answers to falls back to an anonymous sign-in, while other
        // failures are reported as errors.
        auth.SignInByUserId(userId, ToSignedIn(), ToSignInError(), [this] { SignInAnonymously(); });
    }
}

void FirebaseManager::SignInAnonymously() {
    Log::Info(" Signing Anounymously with : ");
    // Success is not reported yet: OnAuthenticated runs after LinkIdCredential has given the new
    // account its id credential.
    auth.SignInAnonymous([this](const Platform::CloudUser& user) { StartCoroutine(LinkIdCredential(user.userId)); },
                         ToSignInError());
}

// The id is taken by value because the routine outlives the callback that supplied the user.
Routine FirebaseManager::LinkIdCredential(std::string userId) {
    co_await Seconds(LINK_DELAY);
    // Another sign-in may have taken over meanwhile.
    if (SignedInIdOr("") != userId) co_return;
    Log::Info(" Linking with : {}", Extension::ShortUserId(userId));
    auth.LinkByUserId(userId, ToSignedIn(), ToSignInError());
}

void FirebaseManager::SignInByFacebook(const std::string& accessToken) {
    auth.SignInByFacebook(accessToken, ToSignedIn(), ToSignInError());
}

// The id is not used: the account follows from the proof that the game service supplies.
void FirebaseManager::SignInByGameCenter(const std::string& /*userID*/) {
    auth.SignInByGameCenter(ToSignedIn(), ToSignInError());
}

void FirebaseManager::SignInByApple(const std::string& idToken, const std::string& rawNonce) {
    auth.SignInByApple(idToken, rawNonce, ToSignedIn(), ToSignInError());
}

void FirebaseManager::LinkByFacebook(const std::string& accessToken) {
    // Linking without a signed-in user would end with no callback at all, so the request becomes a
    // sign-in. The other two link methods do the same.
    if (!auth.IsSignedIn()) return SignInByFacebook(accessToken);
    auth.LinkByFacebook(accessToken, ToSignedIn(), ToSignInError());
}

void FirebaseManager::LinkByGameCenter(const std::string& userID) {
    if (!auth.IsSignedIn()) return SignInByGameCenter(userID);
    auth.LinkByGameCenter(ToSignedIn(), ToSignInError());
}

void FirebaseManager::LinkByApple(const std::string& idToken, const std::string& rawNonce) {
    if (!auth.IsSignedIn()) return SignInByApple(idToken, rawNonce);
    auth.LinkByApple(idToken, rawNonce, ToSignedIn(), ToSignInError());
}

void FirebaseManager::SignOut() {
    ++signIns;
    // Closed before the sign-out, so that later changes to the record are not sent to the account
    // being left.
    copy.Close();
    if (auth.IsSignedIn()) auth.SignOut();
}

FirebaseAuthentication::OnUser FirebaseManager::ToSignedIn() {
    return [this](const Platform::CloudUser& user) { OnAuthenticated(user.userId); };
}

// Handles a failed sign-in. If the connection is gone it starts the wait, so that its return
// resumes the sign-in. The second argument of onUserSingIn is the error text here and the user id
// on success.
OnError FirebaseManager::ToSignInError() {
    return [this](const std::string& message) {
        if (!IsInternetConnected()) connection.WaitForConnection();
        onUserSingIn(false, message);
    };
}

std::string FirebaseManager::SignedInIdOr(const std::string& userId) const {
    return auth.IsSignedIn() ? auth.User()->userId : userId;
}

// Common end of the successful sign-ins and links. The copy is closed first, so nothing is written
// until it has been opened for this user. With the database disabled success is reported at once;
// otherwise the answer depends on whether the user has a record.
void FirebaseManager::OnAuthenticated(const std::string& userId) {
    ++signIns;
    copy.Close();
    if (!IsEnableDatabase) return onUserSingIn(true, userId);
    const auto goOn = [this, userId](bool exists) { exists ? onUserSingIn(true, userId) : onCreateUser(userId); };
    // A failed check ends as a sign-in error and not as a missing record, so onCreateUser is not
    // called for a user whose record could not be looked up.
    dataBase.CheckUserExists(userId, WhileSignedInAs(userId, goOn), WhileSignedInAs(userId, ToSignInError()));
}

void FirebaseManager::CheckAndFixDependencies(std::function<void(DependencyStatus)> onCheckStatus) {
    // Holds until the posted check has run, so a caller must wait for onCheckStatus before relying
    // on the result.
    dependencies = DependencyStatus::UnavailableOther;
    MainThread::Post(Platform::WhileAlive(this, [this, onCheckStatus = std::move(onCheckStatus)] {
        if (Platform::ServiceAddresses::AreComplete()) {
            dependencies = DependencyStatus::Available;
            Log("Check And Fix Dependencies Result: " + EnumName(dependencies));
        } else {
            dependencies = DependencyStatus::UnavailableMissing;
            LogError("Could not resolve all Firebase dependencies: " + EnumName(dependencies));
        }
        // Called for both outcomes, so the caller has to look at the status it is given.
        if (onCheckStatus) onCheckStatus(dependencies);
    }));
}

}  // namespace Golf::Services::GolfFirebase
