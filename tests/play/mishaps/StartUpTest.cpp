#include "play/menu/MenuTest.h"
#include "services/cloud/FirebaseManager.h"

namespace Golf {
namespace {

using StartUpTest = MenuTest;
using Services::GolfFirebase::FirebaseManager;

TEST_F(StartUpTest, GuestSignsInWithTheClockSetBackBeforeTheAccountWasMade) {
    StartAtHome();
    Restart(-24 * 60 * 60);
    EXPECT_EQ(FirebaseManager::instance().loginStatus, FirebaseManager::LoginStatus::Complete);
}

TEST_F(StartUpTest, SignInThatFailsAtOnceBringsTheButtonsBack) {
    Boot();
    UntilControl("PanelLoading.OnClickGuest");
    Step(1);
    Core::GameFlow::instance().SignUpByFacebook();
    FirebaseManager::instance().OnUserSingIn(false, "refused");
    EXPECT_TRUE(StepUntil([this] { return Shows("Play as guest"); }, 1));
}

}  // namespace
}  // namespace Golf
