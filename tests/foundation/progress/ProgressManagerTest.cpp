/*
 * Checks how the player record and the game settings are saved, loaded, repaired and merged with a
 * cloud copy. The record is stored as JSON text under saveData in the preferences, and Restart
 * reads it back as a new start would. A record that fails to load is put aside under a key of its
 * own and rebuilt from its user id, and the rebuilt one waits until MergeData brings the cloud
 * copy. Between two whole records of one user, LastTime decides which wins.
 */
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
    // Plants a text as the stored record and starts the game on it. The first restart lets the
    // current run write its pending changes, as a quit does, so that the second has none to put
    // over the planted text. Version 1 counts as older.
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
    // Forty changes in forty frames end up in two saves, one per twenty frames. The part event is
    // not held back: one SetValue and forty Adds give 41.
    EXPECT_EQ(writes(), 2);
    EXPECT_EQ(parts, 41);
    EXPECT_EQ(record().LastTime % Clock::TICKS_PER_MILLISECOND, 0);

    Restart();
    EXPECT_EQ(record().Currencies.Coins, 40);
}

TEST_F(ProgressManagerTest, PauseAndQuitWriteTheLastChangesWithIconsStillInFlight) {
    record().UserId = "user";
    wallet().Coins().SetValue(0);
    // Credits only when CompleteFlights is called, so the 5 and the 7 reach the disk only if the
    // icons are landed before the write.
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
    // LastTime must rise although the clock now reads 100,000 seconds less. MergeData takes a
    // cloud copy that is not older, so a local time that fell would let old progress win.
    Clock::Skip(-100'000);
    ProgressManager::SaveAll(false);
    ProgressManager::CheckIsNeedToSave();
    EXPECT_GT(record().LastTime, before);
}

TEST_F(ProgressManagerTest, OlderVersionKeepsWhoThePlayerIsButNotTheProgress) {
    StartWithStored(Fixture(2));
    EXPECT_EQ(Json::Parse(record().ToJson()), Json::Parse(Fixture(2)));

    // A version 1 record keeps name, settings and tutorial, while levels, balances and
    // achievements go back to their start. The Facebook token is dropped and must not turn up in
    // the log either.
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
    // The first two texts hold no member to take an id from. The third parses but has a number
    // where the levels belong, and the last is cut off; both still give abc.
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

// Files of an older game, or with both copies damaged: the record's own text is all there is to go by.
TEST_F(ProgressManagerTest, RecordThatIsNoWholeTextIsKeptAsideAndItsUserIdSalvagedWhereverItStands) {
    struct Case {
        const char* file;
        const char* userId;
        std::string kept;
    };
    // What the file holds in place of a byte that is no UTF-8.
    const std::string replaced = "\xEF\xBF\xBD";
    // A saveData that is an object or a number is kept as its JSON text. A string whose escapes
    // are whole is kept unescaped, even when cut off. With a spoiled escape or byte the raw text
    // is kept, backslashes included.
    const Case cases[] = {
        {R"({"SAVE_VERSION": 2, "saveData": {"UserId":"abc","Levels":[{"ID":0},{"ID":1,"Score":5}]}})", "abc",
         R"({"UserId":"abc","Levels":[{"ID":0},{"ID":1,"Score":5}]})"},
        {R"({"SAVE_VERSION": 2, "saveData": 5})", "", "5"},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"abc\",\"Lev)", "abc", R"({"UserId":"abc","Lev)"},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserName\":\"x\", \"UserId\" : \"abc\",\"Lev)", "abc",
         R"({"UserName":"x", "UserId" : "abc","Lev)"},
        // A spoiled escape, and a byte that is no UTF-8, inside the record and before it.
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"abc\",\"Lev\Ls\":[]}"})", "abc",
         R"({\"UserId\":\"abc\",\"Lev\Ls\":[]})"},
        {"{\"gameData\": \"{\\\"v\xFF\\\":1}\", \"SAVE_VERSION\": 2, \"saveData\": "
         "\"{\\\"UserId\\\":\\\"abc\\\",\xFF\"}",
         "abc", "{\\\"UserId\\\":\\\"abc\\\"," + replaced},
        // A cut id, or a damaged byte in it, would name another account.
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"ab)", "", R"({"UserId":"ab)"},
        {"{\"SAVE_VERSION\": 2, \"saveData\": \"{\\\"UserId\\\":\\\"a\xFF"
         "c\\\",\\\"Levels\\\":[]}\"}",
         "", "{\\\"UserId\\\":\\\"a" + replaced + "c\\\",\\\"Levels\\\":[]}"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // Saved first, the run's end writes nothing over it.
        Preferences::Save();
        Files::Write(folder / Preferences::FILE_NAME, test.file);
        // Without this the preferences could fall back on their last good copy and the damage
        // would not show.
        std::filesystem::remove(folder / Preferences::LAST_GOOD_FILE_NAME);
        Restart();
        EXPECT_EQ(record().UserId, test.userId);
        EXPECT_EQ(record().CurrentLevel(), 0);

        // Put aside in the same write that stores the rebuilt record in its place.
        const std::string aside = fmt::format("saveData.damaged.{}", Clock::UnixSeconds());
        // Read from the file and not through Preferences, so this proves what is on the disk right
        // after the start.
        const Json stored = Json::Parse(Files::Read(folder / Preferences::FILE_NAME).value());
        EXPECT_EQ(stored[aside], test.kept);
        // The first character is zero only for an empty id. Without an id no rebuilt record is
        // stored, so the key is missing.
        EXPECT_EQ(stored.Has("saveData"), *test.userId != 0);
        if (*test.userId) {
            EXPECT_EQ(Json::Parse(stored["saveData"].AsString())["UserId"], test.userId);
        }
        EXPECT_TRUE(log.Has(aside));
    }
}

// Where the damage leaves no member whole around the record, the id is read from the file's whole text; the escapes
// around it may be damaged, the id itself never.
TEST_F(ProgressManagerTest, IdStandingWholeInADamagedFileIsReadFromItsText) {
    // The first five files have one character that is a single bit off, such as 0x1C for the
    // backslash 0x5C, and the id still stands whole. In the last file a second record names xyz,
    // and neither id is taken.
    const std::pair<std::string, const char*> cases[] = {
        {R"(z"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"abc\",\"Levels\":[]}"})", "abc"},
        {R"({"SAVE_VERSION": 2$ "saveData": "{\"UserId\":\"abc\",\"Levels\":[]}"})", "abc"},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId|":\"abc\",\"Levels\":[]}"})", "abc"},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":]"abc\",\"Levels\":[]}"})", "abc"},
        {"{\"SAVE_VERSION\": 2, \"saveData\": \"{\\\"UserId\\\":\\\"abc\x1C\",\\\"Levels\\\":[]}\"}", "abc"},
        // The id's last letter spoiled, a quote moved into it, or cut.
        {"{\"SAVE_VERSION\": 2, \"saveData\": \"{\\\"UserId\\\":\\\"ab\x1C\\\",\\\"Levels\\\":[]}\"}", ""},
        {R"({"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"ab"\",\"Levels\":[]}"})", ""},
        {R"(z"SAVE_VERSION": 2, "saveData": "{\"UserId\":\"ab)", ""},
        {R"(z"saveData": "{\"UserId\":\"abc\"}", "saveData.replaced.5": "{\"UserId\":\"xyz\"}"})", ""},
    };
    for (const auto& [file, userId] : cases) {
        SCOPED_TRACE(file);
        Preferences::Save();
        Files::Write(folder / Preferences::FILE_NAME, file);
        std::filesystem::remove(folder / Preferences::LAST_GOOD_FILE_NAME);
        Restart();
        EXPECT_EQ(record().UserId, userId);
        // With an id the rebuilt record waits for the cloud copy; without one nothing is pending.
        EXPECT_EQ(ProgressManager::isRestorePending(), *userId != 0);
    }
}

// The game before this one stored the rebuilt record only later, and a kill in between left the aside record alone.
TEST_F(ProgressManagerTest, StartWithOnlyTheDamagedRecordAsideReadsTheIdBackFromIt) {
    const auto start = [&](std::string_view file) {
        Preferences::Save();
        Files::Write(folder / Preferences::FILE_NAME, file);
        std::filesystem::remove(folder / Preferences::LAST_GOOD_FILE_NAME);
        Restart();
    };
    // The damaged record with the highest number wins, 20 over 10, even though its text is cut
    // off. The replaced one is passed over although 30 is higher: such a record was put aside when
    // another user's took its place.
    start(R"({"SAVE_VERSION": 2, "saveData.damaged.10": "{\"UserId\":\"old\"}",)"
          R"( "saveData.damaged.20": "{\"UserId\":\"abc\",\"Lev", "saveData.replaced.30": "{\"UserId\":\"x\"}"})");
    EXPECT_EQ(record().UserId, "abc");
    EXPECT_TRUE(ProgressManager::isRestorePending());
    EXPECT_EQ(Json::Parse(Json::Parse(*Files::Read(folder / Preferences::FILE_NAME))["saveData"].AsString())["UserId"],
              "abc");

    start(R"({"SAVE_VERSION": 2, "saveData.damaged.20": "{\"Lev"})");
    EXPECT_EQ(record().UserId, "");
}

TEST_F(ProgressManagerTest, RebuiltRecordWaitsForTheCloudCopyAndAddsItsPlay) {
    StartWithStored(R"({"UserId":"me","Currencies":{"Coi)");
    std::vector<std::int64_t> sentTimes;
    ProgressManager::OnLastTimeChanged().Add([&](std::int64_t ticks) { sentTimes.push_back(ticks); });
    ProgressManager::SaveLevel({.ID = 1, .Score = 900, .ScoreMax = 1000, .Stars = 3});
    wallet().Coins().SetValue(150);
    ProgressManager::CheckIsNeedToSave();
    // A rebuilt record is saved with LastTime 0 and announces no save time while it waits. A real
    // time would make it look newer than the cloud copy, which would then lose to it.
    EXPECT_EQ(Json::Parse(Preferences::GetString("saveData"))["LastTime"], 0);
    EXPECT_THAT(sentTimes, testing::IsEmpty());

    // Quit and started again, still offline.
    Restart();
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_TRUE(ProgressManager::isRestorePending());
    const std::string cloud = R"({"UserId":"me","LastTime":5,"Currencies":{"Coins":777},"Tutorial":{"StartStage":99},)"
                              R"("Levels":[{"ID":0},{"ID":1,"Score":500,"ScoreMax":1000},{"ID":2,"Score":300}]})";
    // A merge that the disk refuses is not made: the next download merges the copy, once.
    const std::filesystem::path draft = folder / (std::string(Preferences::FILE_NAME) + ".new");
    // On Linux a write to /dev/full fails for want of space. The link stands under the name of the
    // draft that a save writes first, so the merge cannot be stored.
    std::filesystem::create_symlink("/dev/full", draft);
    EXPECT_EQ(ProgressManager::MergeData(cloud), DataMergeResult::EmptyData);
    EXPECT_TRUE(ProgressManager::isRestorePending());
    // Memory stays as it was too, or the next merge would add the same coins twice.
    EXPECT_EQ(record().Currencies.Coins, 150);
    std::filesystem::remove(draft);

    EXPECT_EQ(ProgressManager::MergeData(cloud), DataMergeResult::CloudDataNewest);
    EXPECT_FALSE(ProgressManager::isRestorePending());
    // Start values are not play: only the coins earned since count.
    EXPECT_EQ(record().Currencies.Coins, 777 + 150 - wallet().Coins().StartValue());
    // The better score wins, 900 against 500, and level 2 comes from the cloud alone.
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_EQ(record().GetLevelSave(2).Score, 300);
    EXPECT_EQ(record().Tutorial.StartStage, 99);

    // On the disk, without the mark and with a save time, before anything of it can go up.
    const Json stored = Json::Parse(Files::Read(folder / Preferences::FILE_NAME).value());
    EXPECT_FALSE(stored.Has(ProgressManager::RESTORE_PENDING_NAME));
    const Json merged = Json::Parse(stored["saveData"].AsString());
    EXPECT_GT(merged["LastTime"].AsInt64(), 0);
    EXPECT_EQ(merged["Currencies"]["Coins"], record().Currencies.Coins);
}

// Only the mark that a rebuild or a reset stores makes a record wait: a whole one without a save time, or whose key
// of it is spoiled, merges by the usual rule and its balances are not taken for play.
TEST_F(ProgressManagerTest, WholeRecordWithoutASaveTimeIsNoRebuiltOne) {
    const char* records[] = {
        R"({"UserId":"me","LastTime":0,"Currencies":{"Coins":60}})",
        R"({"UserId":"me","LastTime":null,"Currencies":{"Coins":60}})",
        R"({"UserId":"me","Currencies":{"Coins":60}})",
        R"({"UserId":"me","ListTime":1700000000,"Currencies":{"Coins":60}})",
    };
    for (const char* text : records) {
        SCOPED_TRACE(text);
        StartWithStored(text);
        EXPECT_EQ(record().Currencies.Coins, 60);
        EXPECT_FALSE(ProgressManager::isRestorePending());
        // The local time counts as 0, so the cloud's 5 is newer. Had the record been taken for a
        // rebuilt one, the local coins above the start value would be added to the cloud's 60.
        EXPECT_EQ(ProgressManager::MergeData(R"({"UserId":"me","LastTime":5,"Currencies":{"Coins":60}})"),
                  DataMergeResult::CloudDataNewest);
        EXPECT_EQ(record().Currencies.Coins, 60);
    }
}

TEST_F(ProgressManagerTest, AnotherUsersRecordKeepsTheLocalOneAside) {
    const std::string aside = fmt::format("saveData.replaced.{}", Clock::UnixSeconds());
    EXPECT_EQ(ProgressManager::MergeData(R"({"UserId":"stranger","LastTime":1})"), DataMergeResult::UserIDMismatch);
    EXPECT_FALSE(Preferences::HasKey(aside)) << "a record of nobody, with nothing played";

    // With an id and a played level there is something to lose, so this time the merge puts the
    // local record aside first.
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
    // The local time is 100: 99 loses and an equal 100 wins. Ids are compared by case, so ME is
    // another user and its copy is taken even at time 1. An unfit member, here Gifts, or a missing
    // id turns the whole copy down although 200 is newer. Text that is no JSON object counts as
    // empty.
    const Case cases[] = {
        {R"({"UserId":"me","LastTime":99,"UserName":"cloud"})", LocalDataNewest, "local"},
        {R"({"UserId":"me","LastTime":100,"UserName":"cloud","FacebookToken":"t"})", CloudDataNewest, "cloud"},
        {R"({"UserId":"ME","LastTime":1,"UserName":"cloud"})", UserIDMismatch, "cloud"},
        {R"({"UserId":"me","LastTime":200,"UserName":"cloud","Gifts":3})", LocalDataNewest, "local"},
        {R"({"LastTime":200,"UserName":"cloud"})", LocalDataNewest, "local"},
        {R"(["UserId","me"])", EmptyData, "local"},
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
        // None of the copies carries Currencies, so the local 9 stays even where the cloud copy is
        // taken. The token in the second copy is not adopted.
        EXPECT_EQ(record().Currencies.Coins, 9);
        EXPECT_EQ(record().FacebookToken, "");
    }
}

TEST_F(ProgressManagerTest, LevelPartCarriesTheMergedResultAndARefusedLevelNone) {
    std::vector<DataPart> parts;
    ProgressManager::OnDataPartChanged().Add([&](const DataPart& part) { parts.push_back(part); });
    ProgressManager::SaveLevel({.ID = 1, .Score = 500});
    // The lower score does not replace the 500, yet a part is sent again with the merged result.
    ProgressManager::SaveLevel({.ID = 1, .Score = 100});
    // Level 3 skips level 2 and is refused, so it sends no part.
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
        // Only the child sees 0 here, so it saves in a loop until it is killed, while the parent
        // goes on below. Avatars of changing length make the file grow and shrink between saves.
        while (saver == 0) {
            record().UserAvatar.assign(random.Range(0, 20'000), 'x');
            wallet().Coins().Add(1);
            ProgressManager::CheckIsNeedToSave();
        }
        // On a busy machine every kill could otherwise come before the first save.
        while (Files::Read(folder / Preferences::FILE_NAME) == first) std::this_thread::yield();
        // A random delay lets the kills hit different stages of a save. SIGKILL cannot be caught,
        // so the child gets no chance to tidy up.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(saver, SIGKILL);
        // Waits for the child to be gone, so that no write of it is still under way when the file
        // is read.
        waitpid(saver, nullptr, 0);

        // This process has changed nothing, so it reads what the kill left.
        const Json stored = Json::Parse(*Files::Read(folder / Preferences::FILE_NAME));
        PlayerData loaded;
        loaded.Overwrite(Json::Parse(stored["saveData"].AsString()));
        // The planted record has reached level 2, so one that loads as empty or reset fails as
        // well.
        ASSERT_EQ(loaded.CurrentLevel(), 2) << "round " << round;
    }
    Restart();
    EXPECT_GT(record().Currencies.Coins, 740);
}

TEST_F(ProgressManagerTest, SettingsAreAdoptedByVersionWhenTheyCanWorkAndCached) {
    // Offers settings as a remote success would and returns the force in effect afterwards, so a
    // refusal shows as the old value.
    const auto offer = [](const char* json) {
        ProgressManager::OnRemoteSucces(FromJson<GameData>(Json::Parse(json)));
        return ProgressManager::gameData().ball.SHOOT_FORCE_MAX;
    };
    // A lower version is passed over and an equal one taken, so 2 loses to 3 while a second 3
    // replaces the first. The three offers of version 4 are newer but unfit, and leave 32.
    EXPECT_EQ(offer(R"({"version":3,"ball":{"SHOOT_FORCE_MAX":30}})"), 30);
    EXPECT_EQ(offer(R"({"version":2,"ball":{"SHOOT_FORCE_MAX":31}})"), 30);
    EXPECT_EQ(offer(R"({"version":3,"ball":{"SHOOT_FORCE_MAX":32}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"ball":{"SHOOT_RADIUS_MIN":0}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"ball":{"SHOOT_RADIUS_MIN":1.2}})"), 32);
    EXPECT_EQ(offer(R"({"version":4,"rewards":{"FREE_SPIN_REWARDS":[{},{},{},{},{},{},{},{},{}]}})"), 32);
    // The offer of version 2 is skipped without this message; the three unfit ones are logged.
    EXPECT_EQ(log.Count("[Remote Config] Refused"), 3);

    Restart();
    EXPECT_EQ(ProgressManager::gameData().ball.SHOOT_FORCE_MAX, 32);
    // Damaged settings in the cache are dropped as a whole: version 9 is not kept, and the start
    // falls back to version 0.
    Preferences::SetString("gameData", R"({"version":9,"ball":7})");
    Restart();
    EXPECT_EQ(ProgressManager::gameData().version, 0);
}

TEST_F(ProgressManagerTest, SettingsOutsideTheRangeAGameNeedsAreRefusedByTheirFieldAndItsEdgesAreTaken) {
    // Offers one block of settings as version 5 and tells whether it is now in force. Both sides
    // go through ToJson, so fields left out of the offer are compared too. Clearing the log first
    // ties the messages checked below to this one offer.
    const auto offer = [this](std::string_view block, std::string_view values) {
        log.Clear();
        const auto offered =
            FromJson<GameData>(Json::Parse(fmt::format(R"({{"version": 5, "{}": {}}})", block, values)));
        ProgressManager::OnRemoteSucces(offered);
        return ToJson(ProgressManager::gameData())[block] == ToJson(offered)[block];
    };
    // Block, values, and the path of the field that must be named, where list entries count from
    // 0. Limits can depend on each other: a SHOOT_FORCE_MIN of 21 is refused on its own, though 30
    // is taken below together with a maximum of 30.
    const std::tuple<const char*, const char*, const char*> refused[] = {
        {"ball", R"({"SHOOT_FORCE_MAX": 1e30})", "ball.SHOOT_FORCE_MAX"},
        {"ball", R"({"SHOOT_FORCE_MAX": 0, "SHOOT_FORCE_MIN": 0})", "ball.SHOOT_FORCE_MAX"},
        {"ball", R"({"SHOOT_FORCE_MAX": -20})", "ball.SHOOT_FORCE_MAX"},
        {"ball", R"({"SHOOT_FORCE_MIN": -1})", "ball.SHOOT_FORCE_MIN"},
        {"ball", R"({"SHOOT_FORCE_MIN": 21})", "ball.SHOOT_FORCE_MIN"},
        {"ball", R"({"SHOOT_RADIUS_MAX": 4.5})", "ball.SHOOT_RADIUS_MAX"},
        {"ball", R"({"SHOOT_RADIUS_MIN": 1.2})", "ball.SHOOT_RADIUS_MIN"},
        {"ball", R"({"TOUCH_RADIUS": 0})", "ball.TOUCH_RADIUS"},
        {"ball", R"({"TOUCH_RADIUS": 1e9})", "ball.TOUCH_RADIUS"},
        {"balance", R"({"POINTS_UNUSED_HIT": 2000000000})", "balance.POINTS_UNUSED_HIT"},
        {"balance", R"({"POINTS_PICK_UP_COIN": -1000001})", "balance.POINTS_PICK_UP_COIN"},
        {"rewards", R"({"FREE_SPIN_TIME": -1})", "rewards.FREE_SPIN_TIME"},
        {"rewards", R"({"FREE_SPIN_TIME": 86401})", "rewards.FREE_SPIN_TIME"},
        {"rewards", R"({"FREE_SPIN_REWARDS": []})", "rewards.FREE_SPIN_REWARDS"},
        {"rewards", R"({"FREE_SPIN_REWARDS": [{"Type": 1, "Value": 5}, {"Type": 8, "Value": 1}]})",
         "rewards.FREE_SPIN_REWARDS.1.Type"},
        {"rewards", R"({"FREE_SPIN_REWARDS": [{"Type": 1, "Value": -500}]})", "rewards.FREE_SPIN_REWARDS.0.Value"},
        {"rewards", R"({"FREE_SPIN_REWARDS": [{"Type": 2, "Value": 1000001}]})", "rewards.FREE_SPIN_REWARDS.0.Value"},
        {"rewards", R"({"FREE_SPIN_REWARDS": [{"Type": 1, "Value": 5, "Probability": -0.5}]})",
         "rewards.FREE_SPIN_REWARDS.0.Probability"},
    };
    for (const auto& [block, values, field] : refused) {
        EXPECT_FALSE(offer(block, values)) << values;
        EXPECT_EQ(log.Count(fmt::format("[Remote Config] Refused version 5, {}: ", field)), 1) << values;
    }
    // No refused block has slipped in, not even in part.
    EXPECT_EQ(ProgressManager::gameData().version, 0);

    // A designer may take any of these.
    const std::pair<const char*, const char*> taken[] = {
        {"ball", R"({"SHOOT_FORCE_MIN": 0, "SHOOT_FORCE_MAX": 100})"},
        {"ball", R"({"SHOOT_FORCE_MIN": 30, "SHOOT_FORCE_MAX": 30})"},
        {"ball", R"({"SHOOT_RADIUS_MIN": 0.01, "SHOOT_RADIUS_MAX": 4, "TOUCH_RADIUS": 4})"},
        {"balance", R"({"POINTS_PICK_UP_COIN": -1000000, "POINTS_UNUSED_HIT": 1000000, "POINTS_FIRST_FINISH": -7})"},
        {"rewards", R"({"FREE_SPIN_TIME": 0, "FREE_SPIN_REWARDS": [{"Type": 0, "Value": 0, "Probability": 0}]})"},
        {"rewards", R"({"FREE_SPIN_TIME": 86400, "FREE_SPIN_REWARDS": [{"Type": 7, "Value": 1000000}]})"},
        {"adSetting", R"({"SHOW_AFTER_LEVEL": 1000, "SHOW_PER_LEVELS": 0, "PROBABILITY_ADMOB": 3})"},
        {"battle", R"({"REWARD_PERCENT": -1, "BOT_TIMEOUT": 0})"},
    };
    // These offers share version 5, which works because an equal version is accepted. Several
    // values sit right at a limit tested above: 86400 against the refused 86401, 1000000 against
    // 1000001.
    for (const auto& [block, values] : taken) {
        EXPECT_TRUE(offer(block, values)) << values;
        EXPECT_FALSE(log.Has("[Remote Config] Refused")) << values;
    }
}

}  // namespace
}  // namespace Golf
