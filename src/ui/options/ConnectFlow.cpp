/*
 * Runs the connection as a chain of events: first the social network's login, then the account
 * service's answer, each with its own listener. If the account cannot be entered, the player
 * chooses between the cloud's progress and the local one, and the cloud's choice starts a second
 * sign-in with different listeners. A timeout stands in for an answer that does not come. The
 * finished paths go through End, which drops the listeners and the timer before it reports.
 */
#include "ui/options/ConnectFlow.h"

#include "engine/storage/Localization.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "services/cloud/FirebaseManager.h"
#include "services/social/FacebookManager.h"
#include "ui/options/WindowMergeProgress.h"
#include "ui/windows/WindowAlert.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

using Services::GolfFacebook::FacebookManager;
using Services::GolfFirebase::FirebaseManager;

// A request made without a connection is never answered.
constexpr float ANSWER_TIMEOUT = 20;

void Alert(std::string_view titleTerm, std::string_view messageTerm) {
    WindowsManager::instance().windowAlert->Open(Localization::Text(titleTerm), Localization::Text(messageTerm), true,
                                                 nullptr);
}

}  // namespace

bool ConnectFlow::IsConnected() {
    return FacebookManager::instance().IsLoggedIn();
}

void ConnectFlow::Begin(std::function<void()> whenEnded) {
    // A player who is already connected gets no call of whenEnded. Otherwise it must hold a
    // function, since End calls it unchecked.
    if (IsConnected()) return;
    onEnded = std::move(whenEnded);
    WindowsManager::instance().windowWait->Open();
    // All listeners are in place before LogIn, which may answer at once.
    FacebookManager::instance().OnLogInResult.Add(this, &ConnectFlow::OnLogIn);
    FirebaseManager::instance().onUserSingIn.Add(this, &ConnectFlow::OnSignIn);
    FirebaseManager::instance().onCreateUser.Add(this, &ConnectFlow::OnAccountCreated);
    FacebookManager::instance().LogIn();
}

void ConnectFlow::OnLogIn(bool isLoggedIn) {
    FacebookManager::instance().OnLogInResult.RemoveAll(this);
    // The login is only half the way: the account service now has 20 seconds to answer, and
    // silence counts as a failed sign-in.
    if (isLoggedIn) return Invoke("timeout", ANSWER_TIMEOUT, [this] { OnSignIn(false, {}); });
    End();
    Alert("connect_failed_title", "connect_failed_text");
}

void ConnectFlow::OnSignIn(bool isSuccess, const std::string& userId) {
    if (isSuccess) {
        FirebaseManager::instance().UpdateUserName(userId);
        return End();
    }
    // Cancels the timeout and the listeners, so that a late answer cannot open the question twice.
    // The wait window stays open until End.
    StopListening();
    WindowsManager::instance().windowMerge->Open([this](bool takeCloud) { OnMergeChoice(takeCloud); });
}

void ConnectFlow::OnMergeChoice(bool takeCloud) {
    if (takeCloud) {
        StartCoroutine(LoadCloudCopy());
    } else {
        // Keeping the local progress means staying unconnected, so the login just made is undone.
        FacebookManager::instance().LogOut();
        End();
    }
}

Routine ConnectFlow::LoadCloudCopy() {
    FirebaseManager& account = FirebaseManager::instance();
    // Without a user id the record gives way to the cloud's, and is not written meanwhile.
    userIdBefore = std::exchange(ProgressManager::playerData().UserId, {});
    account.SignOut();
    co_await NextFrame();

    // OnSignIn is no longer listening here, so a failure of this second sign-in leads to
    // FailCloudLoad and not to the question again.
    account.onUserSingIn.Add(this, &ConnectFlow::OnCloudSignIn);
    // If an account is created instead, the flow ends as a success without waiting for player
    // data.
    account.onCreateUser.Add(this, &ConnectFlow::OnAccountCreated);
    account.onPlayerData.Add(this, &ConnectFlow::OnCloudData);
    Invoke("timeout", ANSWER_TIMEOUT, [this] { FailCloudLoad(); });
    account.LinkByFacebook(FacebookManager::instance().AccessTOKEN());
}

void ConnectFlow::OnCloudSignIn(bool isSuccess, const std::string&) {
    // Success alone ends nothing: the data is still to come through onPlayerData, with the timeout
    // still running.
    if (!isSuccess) FailCloudLoad();
}

void ConnectFlow::OnCloudData(bool isSuccess, const std::string&) {
    // A copy that could not be read leaves the record as it was, without its id.
    if (!isSuccess || ProgressManager::playerData().UserId.empty()) return FailCloudLoad();
    // Listeners and the wait window are dealt with before the scene is replaced.
    End();
    Core::GameFlow::instance().LoadMainMenu(ScreenID::quest, false);
}

// Puts the player back into the account that they had.
void ConnectFlow::FailCloudLoad() {
    // The id is put back first, so onEnded, called from End, already finds the record whole.
    ProgressManager::playerData().UserId = userIdBefore;
    FacebookManager::instance().LogOut();
    // Has to come before the sign-out and sign-in below, whose notices would otherwise come back
    // into this flow.
    End();
    FirebaseManager::instance().SignOut();
    FirebaseManager::instance().SignIn(userIdBefore);
    Alert("cloud_failed_title", "cloud_failed_text");
}

void ConnectFlow::StopListening() {
    CancelInvoke();
    FacebookManager::instance().OnLogInResult.RemoveAll(this);
    FirebaseManager& account = FirebaseManager::instance();
    account.onUserSingIn.RemoveAll(this);
    account.onCreateUser.RemoveAll(this);
    account.onPlayerData.RemoveAll(this);
}

void ConnectFlow::End() {
    StopListening();
    // Runs while the wait window is still open.
    onEnded();
    WindowsManager::instance().windowWait->Close();
}

}  // namespace Golf::UI
