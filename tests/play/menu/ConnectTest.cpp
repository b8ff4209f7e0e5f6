/*
 * Checks what becomes of a guest's progress on connecting an identity from the options, when the
 * cloud knows it, does not know it or cannot be reached, and when the log-in is cancelled. SetUp
 * leaves 777 coins under Ada's user and 333 under the guest's, so the coins and the user id tell
 * whose progress is in use.
 */
#include "play/cloud/CloudTest.h"
#include "ui/options/ConnectFlow.h"
#include "ui/options/WindowMergeProgress.h"

namespace Golf {
namespace {

using testing::ElementsAre;

constexpr const char* CONNECT = "WindowOptions.OnClickConnect";
constexpr int CLOUD_COINS = 777;
constexpr int LOCAL_COINS = 333;

// Ada has played on a tablet; a guest on a phone opens the options.
class ConnectTest : public CloudTest {
protected:
    void SetUp() override {
        StartAsSocial("tablet", "Ada");
        adaId = FinishTutorialWith(CLOUD_COINS);
        StartAsGuest();
        guestId = FinishTutorialWith(LOCAL_COINS);
        Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
        UntilPlaying();
        Tap("WindowOptions.Open");
    }

    std::string FinishTutorialWith(int coinCount) {
        record().Tutorial.StartStage = 99;
        coins().SetValue(coinCount);
        // Saving and settling come before the next player starts, so that Ada's progress is in the
        // cloud by the time the guest plays.
        ProgressManager::SaveAll(true);
        Step(SETTLE_SECONDS);
        return record().UserId;
    }

    // The choice is offered only when the cloud cannot be entered with the social identity.
    void ReachMergeChoice() {
        Tap(CONNECT);
        // The server goes down after the button is pressed but before the log-in, so the identity
        // is accepted while the cloud stays out of reach.
        server.reset();
        LogInAs("Ada");
        UntilWindow("WindowMergeProgress");
        Step(1);
        Screenshot("merge");
    }

    Json::Array Windows() { return Look()["windows"].AsArray(); }

    std::string adaId;
    std::string guestId;
};

TEST_F(ConnectTest, NewIdentityKeepsTheProgressAndTakesTheName) {
    Tap(CONNECT);
    LogInAs("Grace");
    Step(3);
    EXPECT_THAT(Windows(), ElementsAre("WindowOptions"));
    EXPECT_TRUE(Shows("Grace"));
    EXPECT_FALSE(CanTap(CONNECT));
    EXPECT_EQ(coins().Value(), LOCAL_COINS);
}

TEST_F(ConnectTest, KnownIdentityBringsItsProgressIntoTheMenus) {
    Tap(CONNECT);
    LogInAs("Ada");
    Step(3);
    EXPECT_THAT(Windows(), ElementsAre("WindowOptions"));
    // Coins, name and id together show that the whole record was replaced and not merged with the
    // guest's.
    EXPECT_TRUE(Shows(std::to_string(CLOUD_COINS)) && Shows("Ada") && Shows(adaId));
}

TEST_F(ConnectTest, CancelledLogInEndsInAnAlert) {
    Tap(CONNECT);
    Tap("DialogLogIn.OnClickCancel");
    Step(1);
    Screenshot("alert");
    EXPECT_THAT(Windows(), ElementsAre("WindowOptions", "WindowAlert"));
    EXPECT_TRUE(Shows("Login Fail!"));
    EXPECT_TRUE(isSignedIn());
    Tap("WindowAlert.OnClickOk");
    UntilControl(CONNECT);
}

TEST_F(ConnectTest, KeepingTheLocalProgressLogsOutAgain) {
    ReachMergeChoice();
    Tap("WindowMergeProgress.OnClickLocal");
    UntilControl(CONNECT);
    EXPECT_FALSE(UI::ConnectFlow::IsConnected());
    EXPECT_EQ(record().UserId, guestId);
    EXPECT_EQ(coins().Value(), LOCAL_COINS);
}

TEST_F(ConnectTest, TakingTheCloudProgressReloadsTheHomeSceneWithIt) {
    ReachMergeChoice();
    StartServer();
    // Gives the game time to find the server again before the cloud progress is chosen.
    Step(SETTLE_SECONDS);
    Tap("WindowMergeProgress.OnClickCloud");
    ASSERT_TRUE(StepUntil([] { return Core::GameFlow::IsLoading(); }));
    UntilPlaying();
    EXPECT_EQ(record().UserId, adaId);
    EXPECT_EQ(coins().Value(), CLOUD_COINS);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ConnectTest, FailedCloudLoadLeavesThePlayerWhoTheyWere) {
    ReachMergeChoice();
    // Taken before the tap, because the tap starts to close the window and the second press has to
    // reach the same one.
    auto& merge = *FindComponent<UI::WindowMergeProgress>();
    Tap("WindowMergeProgress.OnClickCloud");
    merge.OnClickCloud();  // a second finger, lifted as the window fades
    UntilWindow("WindowAlert");
    // Two presses must end in a single alert.
    EXPECT_THAT(Windows(), ElementsAre("WindowOptions", "WindowAlert"));
    EXPECT_EQ(record().UserId, guestId);

    StartServer();
    coins().Add(1);
    Step(4 * SETTLE_SECONDS);
    EXPECT_EQ(record().UserId, guestId);
    // 333 + 1 = 334 in the cloud shows that the guest's saving goes on as before and that the
    // failed load is not taken up again once the server is back.
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], LOCAL_COINS + 1);
}

}  // namespace
}  // namespace Golf
