// The part of GameManager that takes the game from its first frame to its first scene.
#include "app/flow/GameManager.h"
#include "app/flow/LoadingManager.h"
#include "engine/core/FatalError.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/ads/AdsHelper.h"
#include "services/cloud/FirebaseManager.h"
#include "services/social/FacebookManager.h"

namespace Golf::Core {
namespace {

using Services::GolfFirebase::FirebaseManager;
using LoginStatus = FirebaseManager::LoginStatus;

constexpr int FRAME_RATE = 60;
// The pause between two looks at a status that is polled.
constexpr float POLL_PERIOD = 0.2f;  // seconds
constexpr float WELCOME_SECONDS = 1;

// The game can be played without any of the services, so a failure here is only logged.
void TryService(std::string_view step, const std::function<void()>& start) {
    Log::Info("[GameManager] {}...", step);
    try {
        start();
    } catch (const FatalError&) {
        // Passed on, so that a fatal error is not taken for a service that is merely unavailable.
        throw;
    } catch (const std::exception& error) {
        Log::Error("[GameManager] {} Error! {}", step, error.what());
    }
}

}  // namespace

::Services::Ads::AdsManager& GameManager::ads() {
    return *::Services::Ads::AdsHelper::instance().manager;
}

// Runs as one coroutine: services, stored progress, sign-in, first scene. The waits between the
// steps give frames back to the loop, so the steps do not all fall into a single frame.
Routine GameManager::StartupSequence() {
    Time::SetTargetFrameRate(FRAME_RATE);
    // Stays true until WaitForSignIn returns, whether that ended signed in or offline.
    ProgressManager::isAwaitingCloudCopy() = true;
    co_await Seconds(POLL_PERIOD);

    InitAccount();
    co_await NextFrame();
    InitSocialNetwork();
    co_await NextFrame();
    InitProgress();
    co_await NextFrame();
    // Has to stand before OpenFirstScene, whose scene may already be the home scene that the
    // handler checks.
    Scenes::OnSceneLoaded().Add(this, &GameManager::OnSceneLoaded);
    loading().panel->ShowLoading();
    co_await NextFrame();

    // A player without a stored social id is not put through a platform login here. For the others
    // it must finish first, because SignInAsBefore asks whether socials is logged in.
    if (!ProgressManager::playerData().SocialId.empty()) co_await AuthenticateWithPlatform();
    SignInAsBefore();
    co_await WaitForSignIn();
    ProgressManager::isAwaitingCloudCopy() = false;
    // Added only after the wait, so that failures during start-up are left to WaitForSignIn and
    // this handler sees just the later ones.
    firebase().onUserSingIn.Add(this, &GameManager::OnLateSignInFailure);
    firebase().onPlayerData.Add(this, &GameManager::OnLateSignInFailure);

    OpenFirstScene();
    co_await NextFrame();
    Welcome();
    co_await Seconds(WELCOME_SECONDS);
    loading().panel->ShowLoading();
}

void GameManager::InitAccount() {
    TryService("Firebase.Init", [] {
        FirebaseManager& account = firebase();
        // If Init throws, the three handlers below are not added.
        account.Init();
        account.onCreateUser.Add(&account, &FirebaseManager::OnNewUserCreated);
        account.onUserSingIn.Add(&account, &FirebaseManager::OnUserSingIn);
        account.onPlayerData.Add(&account, &FirebaseManager::OnPlayerData);
    });
    // Outside the guarded step, so it is added even when Init has failed.
    FirebaseManager::onInternetConnection().Add(&ads(), &::Services::Ads::AdsManager::OnInternerConnection);
}

void GameManager::InitSocialNetwork() {
    TryService("Facebook.Init", [this] {
        facebook().Init();
        facebook().OnLogInResult.Add(this, &GameManager::OnSingUpByFacebook);
        facebook().OnUserNameResult.Add(this, &GameManager::OnUserNameResult);
    });
}

// Not wrapped in TryService: unlike a service, the progress cannot be done without, and an
// exception here leaves the start-up. The handlers are added after Init, so nothing that Init
// itself raises reaches the account through them.
void GameManager::InitProgress() {
    Log::Info("[GameManager] ProgressManager.Init...");
    ProgressManager::Init(this);
    ProgressManager::OnLastTimeChanged().Add(&firebase(), &FirebaseManager::OnLastTimeChanged);
    ProgressManager::OnDataChanged().Add(&firebase(), &FirebaseManager::OnDataChanged);
    ProgressManager::OnDataPartChanged().Add(&firebase(), &FirebaseManager::OnDataPartChanged);
}

// The callback only refreshes the stored id; polling the status is what holds the start-up until
// the platform has answered. A refusal is no error here, since SignInAsBefore then picks another
// way.
Routine GameManager::AuthenticateWithPlatform() {
    TryService("Socials.Auth", [this] {
        socials->Authenticate([this](bool isSuccess) {
            if (isSuccess) UpdateSocialID(socials->UserID());
        });
    });
    while (socials->Status() == ::Services::Socials::StatusType::InProcess) co_await Seconds(POLL_PERIOD);
    co_await NextFrame();
}

// Takes the first way that fits: a Facebook token, then a platform login with a stored social id,
// then the stored account id. With a token and an account id both present, the token wins. It only
// starts the sign-in; WaitForSignIn follows the outcome.
void GameManager::SignInAsBefore() {
    const PlayerData& record = ProgressManager::playerData();
    if (!facebook().AccessTOKEN().empty()) {
        Log::Info("[GameManager] Try SignIn by Facebook...");
        firebase().SignInByFacebook(facebook().AccessTOKEN());
    } else if (socials->IsLoggedIn() && !record.SocialId.empty()) {
        Log::Info("[GameManager] Try SignIn by GameCenter...");
        firebase().SignInByGameCenter(socials->UserID());
    } else if (record.UserId.empty()) {
        Log::Info("[GameManager] Need to SignIn...");
        NeedToSignIn();
        // Offline nobody gets to choose: a guest account is made when the connection comes.
        if (!firebase().IsInternetConnected()) firebase().SignIn(record.UserId);
    } else {
        Log::Info("[GameManager] Try SignIn by Firebase as Guest...");
        firebase().SignIn(record.UserId);
    }
}

// Returns when the sign-in is complete or the connection is gone, so returning does not prove that
// there is an account.
Routine GameManager::WaitForSignIn() {
    Log::Info("[GameManager] wait for SignIn...");
    while (loginStatus() != LoginStatus::Complete && firebase().IsInternetConnected()) {
        if (loginStatus() == LoginStatus::NeedToSignIn) {
            Log::Info("[GameManager] Need To SignIn! status = NeedToSignIn");
            NeedToSignIn();
            // Left when a button sets the status to Loading. The outer loop then shows the
            // progress, and comes back here if that attempt fails.
            while (loginStatus() == LoginStatus::NeedToSignIn && firebase().IsInternetConnected()) {
                // A sign-in can begin and fail between two looks, and its beginning has hidden the buttons.
                loading().panel->ShowSignIn();
                co_await Seconds(POLL_PERIOD);
            }
        }
        loading().panel->SetText(CheckLoginStatus());
        co_await Seconds(POLL_PERIOD);
    }
}

// A first launch that began offline signs in when the connection comes. Refused then, it would play on without an
// account and keep nothing, so the player is asked as at start-up.
void GameManager::OnLateSignInFailure(bool isSuccess, const std::string& /*message*/) {
    const bool isRefused = loginStatus() == LoginStatus::NeedToSignIn;
    // Two events lead here, so a prompt already running must not be started twice. A stored
    // account id also lets the failure pass, since that player has an account to go on with.
    if (isSuccess || !isRefused || !ProgressManager::playerData().UserId.empty() || askingAgain.IsRunning()) return;
    askingAgain = StartCoroutine(AskToSignInAgain());
}

Routine GameManager::AskToSignInAgain() {
    // A finished load leaves the panel inactive, so it must be switched on before its buttons can
    // be seen.
    loading().panel->gameObject().SetActive(true);
    co_await WaitForSignIn();
    // A scene change under way has the screen to itself.
    if (!GameFlow::IsLoading()) loading().panel->gameObject().SetActive(false);
}

void GameManager::OpenFirstScene() {
    Log::Info("[GameManager] wait for Load Scene...");
    // A StartStage of 0 leads to the tutorial level, any other to the menu's quest screen.
    if (ProgressManager::playerData().Tutorial.StartStage != 0) return LoadMainMenu(UI::ScreenID::quest, false);
    Log::Info("[GameManager] Start Tutorial...");
    StartQuestLevel(GameFlow::LEVEL_NUM_TUTORIAL, false);
}

void GameManager::Welcome() {
    // Facebook's name goes before the platform's. With neither login, or with an empty name, the
    // stored one stays. This comes before the greeting, which reads the name from the record.
    if (facebook().IsLoggedIn()) {
        UpdateUserName(facebook().UserName());
    } else if (socials->IsLoggedIn()) {
        UpdateUserName(socials->UserName());
    }
    const PlayerData& record = ProgressManager::playerData();
    loading().panel->SetText(fmt::format("{}!\n{}", Localization::Text("login_welcome"), record.UserName));

    CurrenciesManager::instance().Energy().CheckIsRecharge();
    // Applied after the sign-in wait, so the sound follows the record as it stands by then.
    SoundsAndMusicHolder::instance().MuteSound(record.Settings.SoundsOff);
    SoundsAndMusicHolder::instance().MuteMusic(record.Settings.MusicOff);
}

}  // namespace Golf::Core
