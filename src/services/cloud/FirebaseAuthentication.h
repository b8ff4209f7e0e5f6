#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/cloud/CloudAuth.h"
#include "services/cloud/AccountSettings.h"
#include "services/cloud/FirebaseExtensions.h"

namespace Golf::Services::GolfFirebase {

// Signs in to the cloud account and links further ways into it. Each operation ends in one of its two callbacks,
// later and on the main thread; one that needs a signed-in user and has none does nothing.
class FirebaseAuthentication final : public Tracked {
public:
    using OnUser = std::function<void(const Platform::CloudUser&)>;

    static constexpr std::string_view GUEST_PREFIX = "Guest#";
    static std::string GetGuestName(std::string_view userId);

    FirebaseAuthentication(ConnectionWatch& connection, AccountSettings settings)
        : connection(connection), settings(std::move(settings)) {}

    // Does nothing while offline.
    void Init();
    bool IsInit() const { return isInit; }
    const std::optional<Platform::CloudUser>& User() const { return Auth().currentUser(); }
    bool IsSignedIn() const { return User().has_value(); }
    // The way into an account that needs nothing but its player id.
    Platform::Credential GetCredential(const std::string& userId) const;

    void SignInAnonymous(OnUser onComplete, OnError onError);
    // `onUnknown`, when given, is called in place of `onError` for an id that no account answers to.
    void SignInByUserId(const std::string& userId, OnUser onComplete, OnError onError,
                        std::function<void()> onUnknown = {});
    // These three also give the account its id credential, when it has none yet.
    void SignInByFacebook(const std::string& accessToken, OnUser onComplete, OnError onError);
    void SignInByGameCenter(OnUser onComplete, OnError onError);
    void SignInByApple(const std::string& idToken, const std::string& rawNonce, OnUser onComplete, OnError onError);
    void SignOut();

    void LinkByUserId(const std::string& userId, OnUser onComplete, OnError onError);
    void LinkByFacebook(const std::string& accessToken, OnUser onComplete, OnError onError);
    void LinkByGameCenter(OnUser onComplete, OnError onError);
    void LinkByApple(const std::string& idToken, const std::string& rawNonce, OnUser onComplete, OnError onError);

    void Reauthenticate(std::function<void()> onComplete, OnError onError);
    void SetDisplayName(const std::string& name, std::function<void(const std::string&)> onComplete, OnError onError);

private:
    using UserCallback = Platform::Callback<Platform::CloudUser>;

    static Platform::CloudAuth& Auth() { return Platform::CloudAuth::instance(); }
    static OnUser OnSignIn(OnUser onComplete);

    UserCallback Await(std::string operation, OnUser onComplete, OnError onError);
    void SignInByProvider(std::string provider, const Platform::Credential& credential, OnUser onComplete,
                          OnError onError);
    void Link(std::string way, const Platform::Credential& credential, OnUser onComplete, OnError onError);
    void GetGameCenterCredential(std::function<void(const Platform::Credential&)> onComplete, OnError onError);
    void AuthStateChanged();

    ConnectionWatch& connection;
    const AccountSettings settings;
    bool isInit = false;
    std::string lastUserId;
};

}  // namespace Golf::Services::GolfFirebase
