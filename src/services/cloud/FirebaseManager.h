#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/record/PlayerData.h"
#include "foundation/singletons/Singleton.h"
#include "services/cloud/CloudCopy.h"
#include "services/cloud/FirebaseAuthentication.h"

namespace Golf::Services::GolfFirebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The player's cloud account: signs in, makes or merges the cloud copy of the record, and takes up again where it
// left off when a lost connection returns.
class FirebaseManager final : public Utilites::SingletonSelfCreator<FirebaseManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Golf Setup/Managers/FirebaseManager";

    enum class LoginStatus {
        None,
        Loading,
        NeedToSignIn,
        SignInAsGuest,
        SignInByServices,
        LinkingGuest,
        LinkingServices,
        LoadingSaveData,
        Complete,
    };

    // True when the connection has returned, false when it is lost.
    static Event<bool>& onInternetConnection();
    // Raised when the sign-in next completes, and then cleared.
    static Event<>& onCompleteAuthorization();
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    FirebaseManager();

    bool IsEnableAuth = true;
    bool IsEnableDatabase = true;
    // For the record only: these services do not ask here.
    bool IsEnableAnalytics = false;
    bool IsEnableRemoteConfig = true;
    bool IsEnableStorage = false;

    // A sign-in ends in one of the first two. Texts are the user id or the record on success, else the error.
    Event<const std::string&> onCreateUser;  // the account has no cloud copy yet
    Event<bool, const std::string&> onUserSingIn;
    Event<bool, const std::string&> onPlayerData;

    LoginStatus loginStatus = LoginStatus::None;
    bool isNewUser = false;  // a cloud copy was made in this run

    // Also false while the cloud gives no usable answers. Reading it notices a change and acts on it.
    bool IsInternetConnected() { return connection.IsConnected(); }
    static bool CheckConnection();

    void Init();
    // As a guest. An empty id, or one that no account answers to, makes a new account.
    void SignIn(const std::string& userId);
    void SignInByFacebook(const std::string& accessToken);
    void SignInByGameCenter(const std::string& userID);
    void SignInByApple(const std::string& idToken, const std::string& rawNonce);
    // With nobody signed in, these sign in.
    void LinkByFacebook(const std::string& accessToken);
    void LinkByGameCenter(const std::string& userID);
    void LinkByApple(const std::string& idToken, const std::string& rawNonce);
    void SignOut();

    // The handlers of the three events above; the start-up sequence binds them.
    void OnNewUserCreated(const std::string& userId);
    void OnUserSingIn(bool isSuccess, const std::string& userId);
    void OnPlayerData(bool isSuccess, const std::string& data);

    // The handlers of the progress store's notices.
    void OnLastTimeChanged(std::int64_t timestamp);
    void OnDataChanged(const PlayerData& record);
    void OnDataPartChanged(const DataPart& part);

    // In both, the signed-in user's id replaces the one given.
    void GetUserData(const std::string& userId);
    void RegisterNewUser(const std::string& userId, const std::string& playerDataJson);

    // Names the player after their social identity, else as a guest unless they chose a name. Does not save.
    void UpdateUserName(const std::string& userId);
    static std::string GetDefaultUserName(const std::string& userId);
    // The record's user id, else the device's.
    static std::string GetSocialUserId();

    // All that the cloud's clients depend on is the services' addresses.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onCheckStatus);
    // Whether a request ended well.
    template <class T>
    static bool LogTaskCompletion(const Platform::Result<T>& task, std::string_view /*operation*/) {
        return static_cast<bool>(task);
    }
    bool isDependencyAvailable() const { return dependencies == DependencyStatus::Available; }

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    FirebaseAuthentication::OnUser ToSignedIn();
    OnError ToSignInError();
    std::string SignedInIdOr(const std::string& userId) const;
    // Wraps the handler of a cloud answer asked for `userId`. Once that user has signed out, or another sign-in has
    // happened, the answer is dropped: acted on, it could put one account's record into another's copy.
    template <class Handler>
    auto WhileSignedInAs(const std::string& userId, Handler handler);

    void SignInAnonymously();
    Routine LinkIdCredential(std::string userId);
    void OnAuthenticated(const std::string& userId);
    void CompleteAuthorization();
    void OnConnectionLose();
    void OnConnectionAppear(bool wasAwaited);
    void Resume();

    ConnectionWatch connection{*this};
    FirebaseAuthentication auth{connection, AccountSettings::Load()};
    FirebaseDatabaseManager dataBase{connection};
    CloudCopy copy{*this, dataBase};
    DependencyStatus dependencies = DependencyStatus::UnavailableOther;
    std::uint64_t signIns = 0;  // sign-ins and sign-outs so far
};

template <class Handler>
auto FirebaseManager::WhileSignedInAs(const std::string& userId, Handler handler) {
    return [this, userId, signInsThen = signIns, handler = std::move(handler)](const auto&... answer) {
        if (signIns == signInsThen && SignedInIdOr(userId) == userId) return handler(answer...);
        Log("An answer for an earlier sign-in was dropped");
    };
}

}  // namespace Golf::Services::GolfFirebase
