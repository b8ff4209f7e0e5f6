/*
 * Drives the social network's login and passes the results on through two events. A finished Init,
 * or a fresh login, that finds a token goes on to AfterLogIn, which asks for the player's name;
 * OnMySelf stores the name and raises OnUserNameResult. The login state is not stored here but
 * read from the platform's current token on each call. Requests answer through callbacks, and
 * HandleResult logs and judges each response before it is used.
 */
#include "services/social/FacebookManager.h"

#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"

namespace Golf::Services::GolfFacebook {

namespace SocialNetwork = Platform::SocialNetwork;
using Platform::WhileAlive;

void FacebookManager::Log(std::string_view message) {
    Log::Info("[Facebook] {}", message);
}

void FacebookManager::LogError(std::string_view message) {
    Log::Error("[Facebook] {}", message);
}

bool FacebookManager::IsInit() const {
    return SocialNetwork::IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    return SocialNetwork::CurrentToken().has_value();
}

std::string FacebookManager::UserID() const {
    return IsLoggedIn() ? SocialNetwork::CurrentToken()->userId : "";
}

std::string FacebookManager::AccessTOKEN() const {
    return IsLoggedIn() ? SocialNetwork::CurrentToken()->text : "";
}

void FacebookManager::Init() {
    if (!IsInit()) return SocialNetwork::Init(WhileAlive(this, [this] { OnInitComplete(); }));
    Log("Already initialized!");
    // A repeated Init still runs the completion step, so a logged-in player's name is requested
    // again.
    OnInitComplete();
}

void FacebookManager::OnInitComplete() {
    Log(fmt::format("Init = {}, Log In = {}", Log::Bool(IsInit()), Log::Bool(IsLoggedIn())));
    if (IsLoggedIn()) AfterLogIn();
}

void FacebookManager::LogIn() {
    // With a token already there, listeners are answered before this call returns, and no name is
    // requested.
    if (IsLoggedIn()) return OnLogInResult(true);
    SocialNetwork::LogIn({"public_profile", "email"},
                         WhileAlive(this, [this](const Response& result) { OnLogIn(result); }));
}

void FacebookManager::OnLogIn(const Response& result) {
    // The empty text keeps the login response's body out of the log.
    if (HandleResult(result, "LogIn", "") && IsLoggedIn()) AfterLogIn();
    // Reports the token's state, not the response's, so listeners also get an answer after an
    // error or a cancelled login.
    OnLogInResult(IsLoggedIn());
}

void FacebookManager::AfterLogIn() {
    Log("User ID = " + UserID());
    GetMySelf();
}

void FacebookManager::LogOut() {
    if (!IsLoggedIn()) return Log("Already LogOut!");
    SocialNetwork::LogOut();
    Log(fmt::format("Log Outing... IsLogIn = {}", Log::Bool(IsLoggedIn())));
}

void FacebookManager::GetMySelf() {
    SocialNetwork::GraphGet("me?fields=name", WhileAlive(this, [this](const Response& result) { OnMySelf(result); }));
}

void FacebookManager::OnMySelf(const Response& result) {
    // A response without a string name keeps the last name and raises no event.
    if (!HandleResult(result, "", result.rawText) || !result.values["name"].IsString()) return;
    userName = result.values["name"].AsString();
    OnUserNameResult(userName);
}

bool FacebookManager::HandleResult(const Response& result, std::string_view operation, std::string_view shownText) {
    if (!result.error.empty()) {
        LogError(fmt::format("{}: Error Response - {}", operation, result.error));
        return false;
    }
    // Cancelled takes precedence over Empty. An empty response still returns true, so callers must
    // check for the data they need.
    const char* outcome = result.isCancelled ? "Cancelled" : (result.rawText.empty() ? "Empty" : "Success");
    Log(fmt::format("{}: {} Response - {}", operation, outcome, shownText));
    return !result.isCancelled;
}

}  // namespace Golf::Services::GolfFacebook
