/*
 * Checks the text that the login status gives the start-up panel, first status by status and then
 * during a start whose download is held back. The first test sets loginStatus itself and asks for
 * the line without a step between, so no sign-in can change it. The second lets a stored guest
 * sign in and delays only the answer.
 */
#include "app/flow/GameManager.h"
#include "play/cloud/CloudTest.h"

namespace Golf {
namespace {

using LoginStatusTest = CloudTest;
using LoginStatus = Services::GolfFirebase::FirebaseManager::LoginStatus;

TEST_F(LoginStatusTest, EveryStatusHasItsLineOnThePanel) {
    const std::pair<LoginStatus, const char*> lines[] = {
        {LoginStatus::None, ""},
        {LoginStatus::Loading, "Loading..."},
        {LoginStatus::NeedToSignIn, "Sign in"},
        {LoginStatus::SignInAsGuest, "Sign in"},
        {LoginStatus::SignInByServices, "Sign in"},
        {LoginStatus::LinkingGuest, "Sign in"},
        {LoginStatus::LinkingServices, "Sign in"},
        {LoginStatus::LoadingSaveData, "Fetching your progress..."},
        {LoginStatus::Complete, ""},
    };
    BootDevice("phone");
    for (const auto& [status, line] : lines) {
        FirebaseManager::instance().loginStatus = status;
        EXPECT_EQ(Core::GameManager::instance().CheckLoginStatus(), line) << EnumName(status);
    }
}

// Writes queued in the frame of the sign-in go ahead of the download, one frame each, so the download arrives well
// after the start-up's wait has looked at the status again.
TEST_F(LoginStatusTest, SlowDownloadOfTheSavedProgressIsShownAsSuch) {
    constexpr int HOLDING_WRITES = 30;
    // This first run leaves an account on the phone, so the next boot signs in without a tap and
    // has progress to download.
    StartAsGuest();
    const int coinCount = coins().Value();
    Step(SETTLE_SECONDS);

    BootDevice("phone");
    FirebaseManager::instance().onUserSingIn.Add([&](bool isSuccess, const std::string& userId) {
        if (!isSuccess) return;
        for (int write = 0; write < HOLDING_WRITES; ++write) {
            // Writes back the balance the copy already has, so the delay leaves the data unchanged
            // and the last check can compare with coinCount.
            Platform::CloudDatabase::instance().Set({"users", userId, "Currencies", "Coins"}, coinCount);
        }
    });
    // Stepping stops as soon as the line shows, so the status and scene checked next belong to
    // that moment.
    EXPECT_TRUE(StepUntil([&] { return Shows("Fetching your progress..."); }));
    EXPECT_EQ(FirebaseManager::instance().loginStatus, LoginStatus::LoadingSaveData);
    EXPECT_EQ(Look()["scene"], Core::GameFlow::SCENE_INDEX_INIT);

    UntilPlaying();
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(coins().Value(), coinCount);
}

}  // namespace
}  // namespace Golf
