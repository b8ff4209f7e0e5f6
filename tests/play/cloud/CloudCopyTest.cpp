/*
 * Plays a signed-in guest against a local server and compares the device's record with the user's
 * node there. The fixture lets the first uploads settle, so a test starts with both sides alike.
 * From then on a change goes up either as a part, at once, or with a whole upload, which is spaced
 * out. How far a test steps after a save therefore decides what the server can hold when it looks.
 */
#include "play/cloud/CloudTest.h"

namespace Golf {
namespace {

class CloudCopyTest : public CloudTest {
protected:
    CloudCopyTest() {
        StartAsGuest();
        Step(SETTLE_SECONDS);
    }

    // A change without a part of its own: only a whole upload carries it.
    static void SetAvatar(std::string avatar) {
        record().UserAvatar = std::move(avatar);
        ProgressManager::SaveAll(true);
    }
    void RestartAndSignIn() {
        BootDevice("phone");
        UntilPlaying();
        EXPECT_TRUE(isSignedIn());
    }
};

TEST_F(CloudCopyTest, PartsAndTheSaveTimeGoAtOnceAndTheWholeRecordEveryFiveSeconds) {
    SetAvatar("fox");
    Step(1);
    ProgressManager::SaveLevel({.ID = 1, .Score = 900});
    Step(1);
    EXPECT_EQ(CloudCopy()["Levels"][1]["Score"], 900);
    EXPECT_EQ(CloudCopy()["LastTime"], record().LastTime);

    SetAvatar("owl");
    Step(1);
    // "owl" is saved about 2 seconds after "fox" and looked for at about 3, still inside the
    // five-second interval. The next 2.5 seconds pass its end.
    EXPECT_EQ(CloudCopy()["UserAvatar"], "fox");
    Step(2.5);
    EXPECT_EQ(CloudCopy()["UserAvatar"], "owl");
}

TEST_F(CloudCopyTest, ChangeJustBeforeQuittingSurvivesTheMerge) {
    SetAvatar("fox");
    Step(1);
    SetAvatar("owl");
    // Assigned after SetAvatar has called SaveAll, so the test makes no save call of its own for
    // the name.
    record().UserName = "Birdie";
    Step(1);
    RestartAndSignIn();
    EXPECT_EQ(record().UserAvatar, "owl");
    EXPECT_EQ(record().UserName, "Birdie");
}

TEST_F(CloudCopyTest, ChangesMadeOfflineSurviveTheReturnOfTheConnection) {
    SetNetwork(false);
    ProgressManager::SaveLevel({.ID = 1, .Score = 900});
    Step(1);
    SetNetwork(true);
    // This save is the first to find the connection back.
    ProgressManager::SaveAll(false);
    ProgressManager::CheckIsNeedToSave();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_EQ(CloudCopy()["Levels"][1]["Score"], 900);
}

TEST_F(CloudCopyTest, UnsavedChangeSurvivesADownload) {
    coins().SetValue(1);
    Step(1);
    record().UserAvatar = "owl";
    ProgressManager::SaveAll(false);
    // Handed in directly, with the record's own id and save time, so neither marks the download as
    // older than the unsaved "owl".
    FirebaseManager::instance().OnPlayerData(
        true,
        Json(Json::Object{{"UserId", record().UserId}, {"LastTime", record().LastTime}, {"UserAvatar", "fox"}}).Dump());
    EXPECT_EQ(record().UserAvatar, "owl");
}

TEST_F(CloudCopyTest, WriteLostToAServerThatWentAwayIsMadeGood) {
    server.reset();
    ProgressManager::SaveLevel({.ID = 1, .Score = 900});
    Step(0.1);
    StartServer();
    // The coins reach the restarted server while the level written during the outage did not, so
    // the level has to come from the device.
    coins().SetValue(777);
    Step(1);
    RestartAndSignIn();
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);

    server.reset();
    // Nothing changes after the server returns, so 888 has to go up without a new save to prompt
    // it.
    coins().SetValue(888);
    Step(SETTLE_SECONDS);
    StartServer();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 888);
}

}  // namespace
}  // namespace Golf
