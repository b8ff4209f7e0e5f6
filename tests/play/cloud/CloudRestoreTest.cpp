// A record that waits for its cloud copy takes what can be read of it, and adds only what was played meanwhile.
#include "foundation/timers/GameTimers.h"
#include "play/cloud/Recovery.h"
#include "ui/wheel/WindowSpinWheel.h"

namespace Golf {
namespace {

class CloudRestoreTest : public RecoveryTest {
protected:
    // The stored record cut behind its user id: the start rebuilds it and waits for the cloud copy.
    void DamageRecord(Json saved) {
        saved.Set("saveData", saved["saveData"].AsString().substr(0, 60));
        Files::Write(preferences(), saved.Dump(2));
    }
    void StartWithDamagedCloudCopy(const Platform::CloudDatabase::Path& below, const Json& value) {
        std::filesystem::remove_all(folder / "phone");
        Platform::CloudDatabase::Path path = {"users", ""};
        path.insert(path.end(), below.begin(), below.end());
        DamageRecord(PlayAndSync(777, [&] {
            path[1] = userId;
            SetInCloud(path, value);
        }));
        BootDevice("phone");
    }
};

TEST_F(CloudRestoreTest, DamagedCloudCopyGivesBackWhatCanBeReadAndNoRebuiltRecordReplacesIt) {
    struct Case {
        const char* damage;
        Platform::CloudDatabase::Path field;
        Json value;
        bool isCoinCountRead;
    };
    const Case cases[] = {
        {"a setting of another kind", {"Settings", "MusicOff"}, "no", true},
        {"a balance of another kind", {"Currencies", "Coins"}, "99", false},
        {"a field of a level result of another kind", {"Levels", "1", "Stars"}, "3", true},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        StartWithDamagedCloudCopy(damaged.field, damaged.value);
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        Step(SETTLE_SECONDS);
        // An unreadable field takes its start value.
        ExpectRestored(damaged.isCoinCountRead ? 777 : coins().StartValue());
        EXPECT_FALSE(ProgressManager::isRestorePending());
        EXPECT_TRUE(log.Has("The cloud record is damaged"));
        EXPECT_TRUE(CloudCopy()["Settings"]["MusicOff"].IsBool());
        Quit();
    }

    // Nothing can be read: nothing is restored, and the record waits for a copy as long as it takes.
    StartWithDamagedCloudCopy({}, "no record");
    UntilPlaying();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(ProgressManager::isRestorePending());
    EXPECT_EQ(CloudCopy(), "no record");
}

TEST_F(CloudRestoreTest, FragmentWithoutAnIdIsThisPlayersAndTheWholeRecordGoesUpInItsPlace) {
    PlayAndSync(777, [&] {
        SetInCloud({"users", userId}, Json::Parse(R"({"Levels":{"2":{"ID":2,"Score":10}},"LastTime":5})"));
    });
    BootDevice("phone");
    UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
    Step(SETTLE_SECONDS);
    ExpectRestored();
    EXPECT_EQ(record().CurrentLevel(), 1);
    EXPECT_FALSE(log.Has("another user"));
    EXPECT_EQ(CloudCopy()["UserId"], userId);
    EXPECT_EQ(CloudCopy()["Levels"][1]["Score"], 900);
}

// A part written into a node that holds no whole record makes a fragment of it.
TEST_F(CloudRestoreTest, PartsWaitUntilTheServerHoldsAWholeRecord) {
    constexpr std::size_t MORE_THAN_THE_SERVER_TAKES = 1100 * 1024;
    StartAsGuest();
    Step(SETTLE_SECONDS);
    record().UserAvatar = std::string(MORE_THAN_THE_SERVER_TAKES, 'x');
    ProgressManager::SaveAll(true);
    Step(1);
    ProgressManager::SaveLevel({.ID = 1, .Score = 900});
    Step(1);
    EXPECT_TRUE(CloudCopy()["Levels"][1].IsNull());

    record().UserAvatar = "fox";
    ProgressManager::SaveAll(true);
    Step(SETTLE_SECONDS);
    EXPECT_EQ(CloudCopy()["Levels"][1]["Score"], 900);
    ProgressManager::SaveLevel({.ID = 2, .Score = 800});
    Step(1);
    EXPECT_EQ(CloudCopy()["Levels"][2]["Score"], 800);
}

TEST_F(CloudRestoreTest, VersionThatReadsAsTwoCountsAsTwoAndAResetRecordWaitsForTheCloudCopy) {
    // As an older game wrote it: no checksum, and no last good copy beside it.
    Json saved = PlayAndSync();
    saved.Erase("checksum");
    const std::string whole = saved.Dump(2);
    const std::string version = R"("SAVE_VERSION": 2)";
    ASSERT_NE(whole.find(version), std::string::npos);
    const auto withVersion = [&](std::string_view replacement) {
        std::filesystem::remove(folder / "phone" / Preferences::LAST_GOOD_FILE_NAME);
        std::string text = whole;
        return text.replace(text.find(version), version.size(), replacement);
    };

    for (const char* kept : {R"("SAVE_VERSION": "2")", R"("SAVE_VERSION": 2.0)"}) {
        SCOPED_TRACE(kept);
        Files::Write(preferences(), withVersion(kept));
        BootDevice("phone");
        SetNetwork(false);
        EXPECT_EQ(record().GetLevelSave(1).Score, 900);
        EXPECT_EQ(coins().Value(), 777);
        EXPECT_FALSE(ProgressManager::isRestorePending());
        Quit();
    }

    // Each reset adds what was played offline since to the cloud copy.
    int coinCount = 777;
    for (const char* reset : {R"("SAVE_VERSION": 0)", R"("SAVE_VERSlON": 2)", R"("SAVE_VERSION": 1.5)"}) {
        SCOPED_TRACE(reset);
        Files::Write(preferences(), withVersion(reset));
        BootDevice("phone");
        SetNetwork(false);
        EXPECT_EQ(record().CurrentLevel(), 0);
        EXPECT_TRUE(ProgressManager::isRestorePending());
        const std::vector<std::string> kept = KeptAside("reset");
        ASSERT_FALSE(kept.empty());
        PlayerData keptRecord;
        keptRecord.Overwrite(Json::Parse(Preferences::GetString(kept.back())));
        EXPECT_EQ(keptRecord.GetLevelSave(1).Score, 900);

        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        ProgressManager::SaveLevel({.ID = 1, .Score = 950, .ScoreMax = 1000, .Stars = 3});
        coins().Add(29);
        coinCount += 29;
        Step(1);
        Quit();
        BootDevice("phone");
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        Step(SETTLE_SECONDS);
        ExpectRestored(coinCount, 950);
        Quit();
    }
}

TEST_F(CloudRestoreTest, RestoreAddsOnlyWhatWasPlayedSinceTheRebuild) {
    constexpr int COINS_BEFORE = 40;
    int energyBefore = 0;
    std::int64_t spinBefore = 0;
    DamageRecord(PlayAndSync(COINS_BEFORE, [&] {
        energyBefore = record().Currencies.Energy;
        spinBefore = record().Gifts.FreeSpinTime = Core::GameTimers::GetNowTimestampSeconds() + 3 * 60 * 60;
        ProgressManager::SaveGifts();
        Step(1);
    }));

    BootDevice("phone");
    SetNetwork(false);
    UntilPlaying();
    EXPECT_FALSE(UI::WindowSpinWheel::IsFreeSpin());
    ASSERT_TRUE(coins().TryBuy(30));
    const int energyAtStart = record().Currencies.Energy;
    CurrenciesManager::instance().Energy().Add(5);
    const int energyBought = record().Currencies.Energy - energyAtStart;
    ASSERT_NE(energyBought, 0);
    coins().Add(25);
    Step(1);
    SetNetwork(true);
    Step(15);

    ExpectRestored(COINS_BEFORE - 30 + 25);
    EXPECT_EQ(record().Currencies.Energy, energyBefore + energyBought);
    EXPECT_EQ(record().Gifts.FreeSpinTime, spinBefore);
    EXPECT_FALSE(UI::WindowSpinWheel::IsFreeSpin());
}

// Stopped at any frame of the start that merges the cloud copy, device and server alike, the next start still ends
// with the copy plus the offline play, added once.
TEST_F(CloudRestoreTest, MergeStoppedAtAnyMomentAddsTheOfflinePlayOnce) {
    constexpr int COINS_BEFORE = 60;
    constexpr int EARNED = 29;
    Json saved = PlayAndSync(COINS_BEFORE);
    // Cut behind the id, the file loses its checksum too.
    saved.Erase("checksum");
    DamageRecord(std::move(saved));
    BootDevice("phone");
    SetNetwork(false);
    UntilPlaying();
    coins().Add(EARNED);
    ProgressManager::SaveLevel({.ID = 1, .Score = 950, .ScoreMax = 1000, .Stars = 3});
    Step(1);
    Quit();
    server.reset();

    const auto copyFolder = [&](std::string_view from, std::string_view to) {
        std::filesystem::remove_all(folder / to);
        std::filesystem::copy(folder / from, folder / to, std::filesystem::copy_options::recursive);
    };
    const auto isMerged = [&] {
        const Json stored = Json::Parse(*Files::Read(preferences()));
        return Json::Parse(stored["saveData"].AsString())["LastTime"].AsInt64() > 0;
    };
    copyFolder("phone", "phone-offline");
    copyFolder("server", "server-offline");
    const auto startAsAfterTheOfflinePlay = [&] {
        copyFolder("phone-offline", "phone");
        copyFolder("server-offline", "server");
        StartServer();
        BootDevice("phone");
    };

    // The frame at which the device has stored the merged record, and some frames after it for its uploads.
    startAsAfterTheOfflinePlay();
    int mergedAt = 0;
    for (; mergedAt < 60 * SETTLE_SECONDS && !isMerged(); ++mergedAt) Step(Testing::FRAME);
    ASSERT_TRUE(isMerged());
    Quit();
    const int lastKill = mergedAt + 30;
    std::cout << fmt::format("The merged record was stored at frame {}\n", mergedAt);

    for (int killedAt = 0; killedAt <= lastKill; ++killedAt) {
        SCOPED_TRACE(fmt::format("stopped at frame {} of the merge at {}", killedAt, mergedAt));
        startAsAfterTheOfflinePlay();
        for (int frame = 0; frame < killedAt; ++frame) Step(Testing::FRAME);
        // What each side holds at this moment is all that a kill leaves.
        server.reset();
        copyFolder("phone", "phone-killed");
        Quit();
        copyFolder("phone-killed", "phone");
        StartServer();

        BootDevice("phone");
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        Step(SETTLE_SECONDS);
        ExpectRestored(COINS_BEFORE + EARNED, 950);
        Quit();
    }
}

}  // namespace
}  // namespace Golf
