// A record that the device spoiled or another user replaced comes back from the cloud, or at least stays at hand.
#include "foundation/utilities/Extension.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/Credential.h"
#include "play/cloud/Recovery.h"
#include "services/cloud/AccountSettings.h"

namespace Golf {
namespace {

TEST_F(RecoveryTest, DamagedPreferencesAreRestoredFromTheCloudCopyUnderTheIdStillReadable) {
    const Json saved = PlayAndSync();
    const std::string whole = saved.Dump(2);
    // The record is stored as JSON text inside the JSON file, so its quotes appear there with a
    // backslash before them.
    constexpr std::string_view ID_OPENING = R"(\"UserId\":\")";
    // The 2 covers the escaped quote that closes the id, so a cut here leaves the id complete. The
    // last case below cuts 4 characters earlier, which takes that quote and the final two
    // characters of the id.
    const std::size_t idEnd = whole.find(ID_OPENING) + ID_OPENING.size() + userId.size() + 2;
    Json recordAsObject = saved;
    // The file stays valid JSON, but saveData becomes an object where a string is expected.
    recordAsObject.Set("saveData", Json::Parse(saved["saveData"].AsString()));

    const std::pair<const char*, std::string> damages[] = {
        {"cut to half", whole.substr(0, whole.size() / 2)},
        {"cut just behind the user id", whole.substr(0, idEnd)},
        {"the record as an object", recordAsObject.Dump(2)},
    };
    for (const auto& [damage, text] : damages) {
        SCOPED_TRACE(damage);
        // ExpectRestored also looks for an unwanted log line, so lines of an earlier round must
        // not remain.
        log.Clear();
        Files::Write(preferences(), text);
        // An earlier round may have left a good copy beside the file, and the start could then
        // recover without the cloud.
        std::filesystem::remove(folder / "phone" / Preferences::LAST_GOOD_FILE_NAME);
        BootDevice("phone");
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        ExpectRestored();
        Quit();
    }

    // Nothing to go by: the player is asked, as at a first launch.
    Files::Write(preferences(), whole.substr(0, idEnd - 4));
    std::filesystem::remove(folder / "phone" / Preferences::LAST_GOOD_FILE_NAME);
    BootDevice("phone");
    UntilControl("PanelLoading.OnClickGuest");
    EXPECT_EQ(record().UserId, "");
}

TEST_F(RecoveryTest, DamagedRecordStartedOfflineLeavesTheCloudCopyWholeAndAddsTheBestOfItsPlay) {
    Json saved = PlayAndSync();
    // Only the inner text is cut; the file around it still parses.
    saved.Set("saveData", saved["saveData"].AsString().substr(0, 60));
    Files::Write(preferences(), saved.Dump(2));

    BootDevice("phone");
    // Switched off before any step after the boot, so the start has to go on without the cloud
    // copy.
    SetNetwork(false);
    UntilWindow("WindowPlayLevel");
    Tap("WindowPlayLevel.OnPressPlay");
    Step(3);
    // Beats the 900 in the cloud copy, while the coins are left alone. The merge should thus give
    // 950 for the level and still 777 coins.
    ProgressManager::SaveLevel({.ID = 1, .Score = 950, .ScoreMax = 1000, .Stars = 3});
    Step(1);
    SetNetwork(true);
    Step(15);
    ExpectRestored(777, 950);

    // A second start shows that the merged result was stored and is not changed by merging again.
    BootDevice("phone");
    UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
    ExpectRestored(777, 950);
}

TEST_F(RecoveryTest, DamagedRecordWhoseIdNoAccountCarriesBeginsANewAccountThatSavesAsEver) {
    Json saved = PlayAndSync();
    saved.Set("saveData", saved["saveData"].AsString().substr(0, 60));
    Files::Write(preferences(), saved.Dump(2));
    // An empty data folder behind the same address: the id still readable on the phone belongs to
    // no account here.
    StartServer("another server");

    BootDevice("phone");
    UntilPlaying();
    Step(1);
    EXPECT_NE(record().UserId, userId);
    EXPECT_FALSE(record().UserId.empty());
    // A save time above 0 tells a normally saved record from a rebuilt one that still waits for
    // its cloud copy.
    EXPECT_GT(Json::Parse(Preferences::GetString("saveData"))["LastTime"].AsInt64(), 0);
}

// The account service signs the id in as another account, as a server with mixed-up accounts would.
TEST_F(RecoveryTest, RecordOfAnotherUserKeepsTheLocalOneAside) {
    constexpr const char* LOCAL_ID = "lostlocalid";
    constexpr std::int64_t LOCAL_SAVE_TIME = 1000;
    BootDevice("other");
    std::string strangerId;
    auto& auth = Platform::CloudAuth::instance();
    auth.SignInAnonymously([&](const auto& user) {
        const auto settings = Services::GolfFirebase::AccountSettings::Load();
        // Built from LOCAL_ID the way the game does it, so that the phone's sign-in with that id
        // lands in the stranger's account.
        const auto credential = Platform::Credential::Password(
            LOCAL_ID + settings.emailSuffix, Extension::ComputeSHA256(settings.passwordKey + LOCAL_ID));
        // The "-" stands for a failed link: it ends the wait below, and the assertion after it
        // then reports the failure.
        auth.Link(credential, [&, id = user->userId](const auto& linked) { strangerId = linked ? id : "-"; });
    });
    ASSERT_TRUE(StepUntil([&] { return !strangerId.empty(); }));
    ASSERT_NE(strangerId, "-");
    // Saved at 2000 against the local 1000, and with levels 0 and 1 only, so a current level of 1
    // identifies this record and 10 the local one.
    const Json strangers = Json::Parse(fmt::format(
        R"({{"UserId":"{}","LastTime":{},"Levels":[{{"ID":0}},{{"ID":1,"Score":10}}],"Tutorial":{{"StartStage":99}}}})",
        strangerId, LOCAL_SAVE_TIME * 2));
    SetInCloud({"users", strangerId}, strangers);
    Quit();

    PlayerData local(LOCAL_ID, LOCAL_SAVE_TIME);
    for (int level = 0; level <= 10; ++level) local.Levels.push_back({.ID = level, .Score = level > 0 ? 500 : 0});
    local.Tutorial.StartStage = 99;
    Files::Write(preferences(), Json(Json::Object{{"SAVE_VERSION", 2}, {"saveData", local.ToJson()}}).Dump());
    BootDevice("phone");
    UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
    EXPECT_TRUE(log.Has("User ID != Local User"));
    EXPECT_EQ(record().UserId, strangerId);
    EXPECT_EQ(record().CurrentLevel(), 1);
    Quit();

    const std::vector<std::string> kept = KeptAside("replaced");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(log.Has(kept[0]));
    PlayerData keptRecord;
    // Parsed twice: first the preferences file, then the record text stored under the key.
    keptRecord.Overwrite(Json::Parse(Json::Parse(*Files::Read(preferences()))[kept[0]].AsString()));
    EXPECT_EQ(keptRecord.UserId, LOCAL_ID);
    EXPECT_EQ(keptRecord.CurrentLevel(), 10);
}

}  // namespace
}  // namespace Golf
