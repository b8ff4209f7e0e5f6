// The part of GameManager behind the buttons of the sign-in panel.
#include "app/flow/GameManager.h"
#include "app/flow/LoadingManager.h"
#include "battle/match/BattleManager.h"
#include "engine/storage/Localization.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/utilities/Extension.h"
#include "services/cloud/FirebaseManager.h"
#include "services/social/FacebookManager.h"

namespace Golf::Core {
namespace {

using Services::GolfFacebook::FacebookManager;
using Services::GolfFirebase::FirebaseManager;
using LoginStatus = FirebaseManager::LoginStatus;

void LogSignUpResult(std::string_view way, bool isSuccess) {
    Log::Info("[GameManager] On SignUp By {} - success = {}", way, Log::Bool(isSuccess));
}

// The field is a reference into the player's record, so the assignment changes the record itself.
// An empty value never wipes a stored one, and an unchanged value costs no save.
void StoreIfChanged(std::string& field, const std::string& value) {
    if (value.empty() || value == field) return;
    field = value;
    ProgressManager::SaveAll(false);
}

}  // namespace

FirebaseManager& GameManager::firebase() {
    return FirebaseManager::instance();
}

FacebookManager& GameManager::facebook() {
    return FacebookManager::instance();
}

Battle::BattleManager& GameManager::battle() {
    return Battle::BattleManager::instance();
}

LoginStatus GameManager::loginStatus() {
    return firebase().loginStatus;
}

std::string GameManager::CheckLoginStatus() const {
    switch (loginStatus()) {
        case LoginStatus::None:
        case LoginStatus::Complete: return "";
        case LoginStatus::Loading: return Localization::Text("label_loading");
        case LoginStatus::LoadingSaveData: return Localization::Text("login_retrieving_data");
        // NeedToSignIn ends up here, as does every status not named above.
        default: return Localization::Text("login_login");
    }
}

// Both halves are needed: WaitForSignIn polls the status, while the panel gives the player the
// buttons.
void GameManager::NeedToSignIn() {
    firebase().loginStatus = LoginStatus::NeedToSignIn;
    loading().panel->ShowSignIn();
}

// The common start of the four ways. Leaving NeedToSignIn ends the inner loop of WaitForSignIn,
// and the panel hides the buttons while the attempt runs. A failed attempt gets them back through
// OnSignInError.
void GameManager::BeginSignUp(std::string_view way) {
    Log::Info("[GameManager] SignUp {}", way);
    firebase().loginStatus = LoginStatus::Loading;
    loading().panel->ShowLoading();
}

void GameManager::SignUpAsGuest() {
    BeginSignUp("As Guest");
    // The id is empty for a player without an account, as it is when SignInAsBefore signs in
    // offline.
    firebase().SignIn(ProgressManager::playerData().UserId);
}

void GameManager::SignUpByFacebook() {
    BeginSignUp("By Facebook");
    // No callback is passed: the result comes through OnLogInResult, which InitSocialNetwork has
    // tied to OnSingUpByFacebook.
    facebook().LogIn();
}

void GameManager::SignUpByGameCenter() {
    BeginSignUp("By GameCenter");
    // The start-up authenticates too, but its callback only stores the id; this one goes on to
    // sign in to the account.
    socials->Authenticate([this](bool isSuccess) { OnSignUpByGameCenter(isSuccess); });
}

void GameManager::SignUpByApple() {
    BeginSignUp("By Apple");
    appleSignIn->Login([this](const auto& outcome) { OnSignUpByApple(outcome); });
}

void GameManager::OnSingUpByFacebook(bool isSuccess) {
    LogSignUpResult("Facebook", isSuccess);
    if (!isSuccess) return OnSignInError();
    firebase().SignInByFacebook(facebook().AccessTOKEN());
}

void GameManager::OnSignUpByGameCenter(bool isSuccess) {
    LogSignUpResult("GameCenter", isSuccess);
    if (!isSuccess) return OnSignInError();
    // The account service gets the id as socials gives it, while the record keeps the form that
    // UpdateSocialID has cleaned.
    firebase().SignInByGameCenter(socials->UserID());
    UpdateSocialID(socials->UserID());
}

void GameManager::OnSignUpByApple(const Platform::AppleSignIn::Outcome& outcome) {
    LogSignUpResult("Apple", !outcome.error);
    if (outcome.error) {
        Log::Error("[GameManager] On SignUp By Apple error: {}", *outcome.error);
        return OnSignInError();
    }
    // The token goes on as it came, the user id only as its SHA-256 hash.
    firebase().SignInByApple(outcome.idToken, Extension::ComputeSHA256(outcome.userId));
}

// The buttons come back with the sign-in text, which the start-up's wait then keeps. A player who is signed in
// already, and only failed to connect an account from the options, stays signed in.
void GameManager::OnSignInError() {
    // Offline the status is left alone, since WaitForSignIn ends by itself without a connection.
    if (firebase().IsInternetConnected() && loginStatus() != LoginStatus::Complete) NeedToSignIn();
}

void GameManager::OnUserNameResult(const std::string& username) {
    UpdateUserName(username);
}

void GameManager::UpdateUserName(const std::string& username) {
    std::string& stored = ProgressManager::playerData().UserName;
    // Logged first, since storing overwrites the old name.
    Log::Info("[GameManager] Update UserName: {} -> {}", stored, username);
    StoreIfChanged(stored, username);
}

void GameManager::UpdateSocialID(const std::string& socialId) {
    std::string& stored = ProgressManager::playerData().SocialId;
    Log::Info("[GameManager] Update SocialId: {} -> {}", stored, socialId);
    // Cleaned before it is compared with the stored id, which was cleaned too; otherwise an id
    // with replaced symbols would look changed and be saved each time.
    StoreIfChanged(stored, ::Services::Socials::SocialManager::ReplaceBadSymbols(socialId));
}

}  // namespace Golf::Core
