#pragma once

#include <string>
#include <string_view>

#include "foundation/flow/GameFlow.h"
#include "foundation/singletons/Singleton.h"
#include "platform/identity/AppleSignIn.h"
#include "services/cloud/FirebaseManager.h"
#include "services/notifications/NotificationsManager.h"
#include "services/social/SocialManager.h"

namespace Services::Ads {
class AdsManager;
}
namespace Golf::Services::GolfFacebook {
class FacebookManager;
}
namespace Golf::Battle {
class BattleManager;
}
namespace Golf::World {
class TracksContainer;
}

namespace Golf::Core {

class LoadingManager;

// Starts the game up, signs the player in, and is the only way into a quest level, a battle course or the menu.
// The floors below reach it, and read what is being played, through GameFlow.
class GameManager final : public Utilites::SingletonSelfCreator<GameManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/GameManager";

    Handle<Services::NotificationsManager> notifications;
    Handle<::Services::Socials::SocialManager> socials;
    Handle<Platform::AppleSignIn> appleSignIn;
    // Where the quest levels and battle courses are looked up; the catalogue outlives every scene.
    const World::TracksContainer* tracksContainer = nullptr;

    static LoadingManager& loading();
    static Services::GolfFirebase::FirebaseManager& firebase();
    static Services::GolfFacebook::FacebookManager& facebook();
    static ::Services::Ads::AdsManager& ads();
    static Battle::BattleManager& battle();

    void LoadMainMenu(UI::ScreenID screenID, bool showAd);
    void StartQuestLevel(int levelNum, bool showAd);
    void ReplayQuestLevel(bool showAd);
    void NextQuestLevel(bool showAd);
    void StartBattleArena(int worldNum, int levelNum, bool showAd);

    // How far the sign-in has come, as the account service sees it.
    static Services::GolfFirebase::FirebaseManager::LoginStatus loginStatus();
    // The loading panel's text for the state of the sign-in.
    std::string CheckLoginStatus() const;
    void NeedToSignIn();
    void SignUpAsGuest();
    void SignUpByFacebook();
    void SignUpByGameCenter();
    void SignUpByApple();

    // An empty text changes nothing.
    void UpdateUserName(const std::string& username);
    void UpdateSocialID(const std::string& socialId);

    // Covers the home scene with the update window when the remote settings say so.
    void CheckSecurity();

    void Start() override { StartCoroutine(StartupSequence()); }

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    Routine StartupSequence();
    void InitAccount();
    void InitSocialNetwork();
    void InitProgress();
    Routine AuthenticateWithPlatform();
    void SignInAsBefore();
    Routine WaitForSignIn();
    void OpenFirstScene();
    void Welcome();

    void BeginSignUp(std::string_view way);
    void OnSingUpByFacebook(bool isSuccess);
    void OnUserNameResult(const std::string& username);
    void OnSignUpByGameCenter(bool isSuccess);
    void OnSignUpByApple(const Platform::AppleSignIn::Outcome& outcome);
    void OnSignInError();
    void OnSceneLoaded(int sceneIndex);
    void OnLateSignInFailure(bool isSuccess, const std::string& message);
    Routine AskToSignInAgain();

    RoutineHandle askingAgain;
};

}  // namespace Golf::Core
