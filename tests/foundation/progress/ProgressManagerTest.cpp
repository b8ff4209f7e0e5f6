#include "foundation/progress/ProgressManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/FoundationTest.h"

namespace Golf {
namespace {

class ProgressManagerTest : public FoundationTest {
protected:
    void StartWithStored(std::string text, int version = 2) {
        Restart();
        Preferences::SetString("saveData", std::move(text));
        Preferences::SetInt("SAVE_VERSION", version);
        Restart();
    }
    static std::string Fixture(int version) {
        return Testing::ReadFixture(fmt::format("records/version{}.json", version));
    }
    int writes() const { return log.Count("Player Data saved successfully"); }
};

TEST_F(ProgressManagerTest, WritesAtMostEveryTwentyFramesAndOnlyWithAUserId) {
    int parts = 0;
    ProgressManager::OnDataPartChanged().Add([&](const DataPart&) { ++parts; });
    wallet().Coins().SetValue(0);
    StepFrames(60);
    EXPECT_EQ(writes(), 0);

    record().UserId = "user";
    for (int frame = 0; frame < 40; ++frame) {
        wallet().Coins().Add(1);
        StepFrames();
    }
    StepFrames(60);
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(parts, 41);
    EXPECT_EQ(record().LastTime % Clock::TICKS_PER_MILLISECOND, 0);

    Restart();
    EXPECT_EQ(record().Currencies.Coins, 40);
}

TEST_F(ProgressManagerTest, PauseAndQuitWriteTheLastChangesWithIconsStillInFlight) {
    record().UserId = "user";
    wallet().Coins().SetValue(0);
    Spawn<FakeFlights>();

    wallet().AddCurrencyAnimated({CurrencyID::Coin, 5}, {});
    runtime->SetFocus(false);
    EXPECT_EQ(Json::Parse(Preferences::GetString("saveData"))["Currencies"]["Coins"], 5);

    wallet().AddCurrencyAnimated({CurrencyID::Coin, 7}, {});
    Restart();
    EXPECT_EQ(record().Currencies.Coins, 12);
}

TEST_F(ProgressManagerTest, SaveTimeRisesEvenWhenTheClockIsSetBack) {
    StartWithStored(Fixture(2));
    const std::int64_t before = record().LastTime;
    Clock::Skip(-100'000);
    ProgressManager::SaveAll(false);
    ProgressManager::CheckIsNeedToSave();
    EXPECT_GT(record().LastTime, before);
}

TEST_F(ProgressManagerTest, OlderVersionKeepsWhoThePlayerIsButNotTheProgress) {
    StartWithStored(Fixture(2));
    EXPECT_EQ(Json::Parse(record().ToJson()), Json::Parse(Fixture(2)));

    StartWithStored(Fixture(1), 1);
    EXPECT_EQ(record().UserName, "Birdie");
    EXPECT_TRUE(record().Settings.MusicOff);
    EXPECT_EQ(record().Tutorial.StartStage, 99);
    EXPECT_EQ(record().CurrentLevel(), 0);
    EXPECT_EQ(record().Currencies.Coins, wallet().Coins().StartValue());
    EXPECT_EQ(record().Achievement, AchievementSave::StartList());
    EXPECT_EQ(record().FacebookToken, "");
    EXPECT_FALSE(log.Has("old-secret-token"));
}

TEST_F(ProgressManagerTest, DamagedRecordIsKeptAsideAndItsUserIdSalvaged) {
    const std::pair<std::string, std::string> cases[] = {
        {"not json", ""}, {"[1, 2]", ""}, {R"({"UserId":"abc","Levels":7})", "abc"}, {R"({"UserId":"abc","Us)", "abc"}};
    for (const auto& [text, userId] : cases) {
        SCOPED_TRACE(text);
        StartWithStored(text);
        EXPECT_EQ(record().UserId, userId);
        EXPECT_EQ(record().LastTime, 0);

        const std::string aside = fmt::format("saveData.damaged.{}", Clock::UnixSeconds());
        EXPECT_EQ(Preferences::GetString(aside), text);
        EXPECT_TRUE(log.Has(aside));
    }
}

TEST_F(ProgressManagerTest, RecordThatIsNoWholeTextIsKeptAsideAndItsUserIdSalvaged) {
    struct Case {
        const char* file;
        const char* userId;
        const char* kept;
    };
    const Case cases[] = {
        {R"({"SAVE_VERSION": 2, "saveData": {"UserId":"abc","Levels":[{"ID":0},{"ID":1,"Score":5}]}})", "abc",
         R"({"UserId":"abc","Levels":[{"ID":0},{"ID":1,"Score":5}]})"},
        {R"({"SAVE_VERSION": 2, "saveData": 5})", "", "5"},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"abc\",\"Lev)", "abc", R"({"UserId":"abc","Lev)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // Saved first, the run's end writes nothing over it.
        Preferences::Save();
        Files::Write(folder / Preferences::FILE_NAME, test.file);
        Restart();
        EXPECT_EQ(record().UserId, test.userId);
        EXPECT_EQ(record().CurrentLevel(), 0);

        const std::string aside = fmt::format("saveData.damaged.{}", Clock::UnixSeconds());
        EXPECT_EQ(Preferences::GetString(aside), test.kept);
        EXPECT_TRUE(log.Has(aside));
    }
}

TEST_F(ProgressManagerTest, RebuiltRecordWaitsForTheCloudCopyAndKeepsTheBestOfItsPlay) {
    StartWithStored(R"({"UserId":"me","Currencies":{"Coi)");
    std::vector<std::int64_t> sentTimes;
    ProgressManager::OnLastTimeChanged().Add([&](std::int64_t ticks) { sentTimes.push_back(ticks); });
    ProgressManager::SaveLevel({.ID = 1, .Score = 900, .ScoreMax = 1000, .Stars = 3});
    wallet().Coins().SetValue(150);
    ProgressManager::CheckIsNeedToSave();
    EXPECT_EQ(Json::Parse(Preferences::GetString("saveData"))["LastTime"], 0);
    EXPECT_THAT(sentTimes, testing::IsEmpty());

    // Quit and started again, still offline.
    Restart();
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_TRUE(ProgressManager::isRestorePending());
    const std::string cloud = R"({"UserId":"me","LastTime":5,"Currencies":{"Coins":777},"Tutorial":{"StartStage":99},)"
                              R"("Levels":[{"ID":0},{"ID":1,"Score":500,"ScoreMax":1000},{"ID":2,"Score":300}]})";
    EXPECT_EQ(ProgressManager::MergeData(cloud), DataMergeResult::CloudDataNewest);
    EXPECT_FALSE(ProgressManager::isRestorePending());
    EXPECT_EQ(record().Currencies.Coins, 777);
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_EQ(record().GetLevelSave(2).Score, 300);
    EXPECT_EQ(record().Tutorial.StartStage, 99);

    ProgressManager::CheckIsNeedToSave();
    EXPECT_GT(Json::Parse(Preferences::GetString("saveData"))["LastTime"].AsInt64(), 0);
}

TEST_F(ProgressManagerTest, AnotherUsersRecordKeepsTheLocalOneAside) {
    const std::string aside = fmt::format("saveData.replaced.{}", Clock::UnixSeconds());
    EXPECT_EQ(ProgressManager::MergeData(R"({"UserId":"stranger","LastTime":1})"), DataMergeResult::UserIDMismatch);
    EXPECT_FALSE(Preferences::HasKey(aside)) << "a record of nobody, with nothing played";

    record() = ProgressManager::CreateDefaultData("me");
    ProgressManager::SaveLevel({.ID = 1, .Score = 900});
    EXPECT_EQ(ProgressManager::MergeData(R"({"UserId":"stranger","LastTime":1})"), DataMergeResult::UserIDMismatch);
    EXPECT_EQ(record().UserId, "stranger");
    const Json kept = Json::Parse(Preferences::GetString(aside));
    EXPECT_EQ(kept["UserId"], "me");
    EXPECT_EQ(kept["Levels"][1]["Score"], 900);
    EXPECT_TRUE(log.Has(aside));
}

TEST_F(ProgressManagerTest, MergeTakesTheCloudCopyUnlessItIsOlderOrDamaged) {
    using enum DataMergeResult;
    struct Case {
        const char* cloud;
        DataMergeResult result;
        const char* name;
    };
    const Case cases[] = {
        {R"({"UserId":"me","LastTime":99,"UserName":"cloud"})", LocalDataNewest, "local"},
        {R"({"UserId":"me","LastTime":100,"UserName":"cloud","FacebookToken":"t"})", CloudDataNewest, "cloud"},
        {R"({"UserId":"ME","LastTime":1,"UserName":"cloud"})", UserIDMismatch, "cloud"},
        {R"({"UserId":"me","LastTime":200,"UserName":"cloud","Gifts":3})", EmptyData, "local"},
        {"<html>", EmptyData, "local"},
        {"null", EmptyData, "local"},
        {"", EmptyData, "local"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cloud);
        record() = PlayerData("me", 100);
        record().UserName = "local";
        record().Currencies.Coins = 9;
        EXPECT_EQ(ProgressManager::MergeData(test.cloud), test.result);
        EXPECT_EQ(record().UserName, test.name);
        EXPECT_EQ(record().Currencies.Coins, 9);
        EXPECT_EQ(record().FacebookToken, "");
    }
}

TEST_F(ProgressManagerTest, LevelPartCarriesTheMergedResultAndARefusedLevelNone) {
    std::vector<DataPart> parts;
    ProgressManager::OnDataPartChanged().Add([&](const DataPart& part) { parts.push_back(part); });
    ProgressManager::SaveLevel({.ID = 1, .Score = 500});
    ProgressManager::SaveLevel({.ID = 1, .Score = 100});
    ProgressManager::SaveLevel({.ID = 3});
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].FieldName + "/" + parts[1].SubFieldName, "Levels/1");
    EXPECT_EQ(Json::Parse(parts[1].JsonData)["Score"], 500);
}

TEST_F(ProgressManagerTest, KillsWhileSavingNeverLeaveARecordThatFailsToLoad) {
    StartWithStored(Fixture(2));
    RandomStream random(1);
    const auto first = Files::Read(folder / Preferences::FILE_NAME);
    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) {
            record().UserAvatar.assign(random.Range(0, 20'000), 'x');
            wallet().Coins().Add(1);
            ProgressManager::CheckIsNeedToSave();
        }
        // On a busy machine every kill could otherwise come before the first save.
        while (Files::Read(folder / Preferences::FILE_NAME) == first) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        // This process has changed nothing, so it reads what the kill left.
        const Json stored = Json::Parse(*Files::Read(folder / Preferences::FILE_NAME));
        PlayerData loaded;
        loaded.Overwrite(Json::Parse(stored["saveData"].AsString()));
        ASSERT_EQ(loaded.CurrentLevel(), 2) << "round " << round;
    }
    Restart();
    EXPECT_GT(record().Currencies.Coins, 740);
}

TEST_F(ProgressManagerTest, SettingsAreAdoptedByVersionWhenTheyCanWorkAndCached) {
    const auto offer = [](const char* json) {
        ProgressManager::OnRemoteSucces(FromJson<GameData>(Json::Parse(json)));
        return ProgressManager::gameData().ball.SHOOT_FORCE_MAX;
    };
    EXPECT_EQ(offer(R"({"version":3,"ball":{"SHOOT_FORCE_MAX":30}})"), 30);
    EXPECT_EQ(offer(R"({"version":2,"ball":{"SHOOT_FORCE_MAX":31}})"), 30);
    EXPECT_EQ(offer(R"({"version":3,"ball":{"SHOOT_FORCE_MAX":32}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"ball":{"SHOOT_RADIUS_MIN":0}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"ball":{"SHOOT_RADIUS_MIN":1.2}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"rewards":{"FREE_SPIN_REWARDS":[{},{},{},{},{},{},{},{},{}]}})"), 32);
    EXPECT_EQ(log.Count("[Remote Config] Refused"), 3);

    Restart();
    EXPECT_EQ(ProgressManager::gameData().ball.SHOOT_FORCE_MAX, 32);
    Preferences::SetString("gameData", R"({"version":9,"ball":7})");
    Restart();
    EXPECT_EQ(ProgressManager::gameData().version, 0);
}

}  // namespace
}  // namespace Golf
