/*
 * Loads player records from JSON, changes them through the record's own methods and checks what
 * can be read back. Overwrite brings stored lists into indexable form, OverwriteReadable takes
 * what it can and returns the paths of the rest, and AddPlaySince adds the difference between two
 * records to a third. Levels are indexed by ID, with an empty entry at index 0.
 */
#include "foundation/record/PlayerData.h"

#include "foundation/FoundationTest.h"

namespace Golf {
namespace {

using PlayerDataTest = FoundationTest;

TEST_F(PlayerDataTest, StoredFormKeepsItsNamesAndOrder) {
    const Json stored = Json::Parse(Testing::ReadFixture("records/version2.json"));
    record().Overwrite(stored);
    EXPECT_EQ(record().ToJson(), stored.Dump());
}

TEST_F(PlayerDataTest, LevelsAreStoredInOrderAndKeepTheBestOfEachWin) {
    record().SetLevel({1, 1500, 2000, 2, 5, 5, 2, true, false});
    record().SetLevel({1, 1200, 1600, 1, 3, 6, 4, false, true});
    // Wins are merged field by field, so the result equals neither: 1500 is the higher value of
    // its field, 1600 the lower of its own, and a flag set by either win stays set.
    EXPECT_EQ(record().GetLevelSave(1), (LevelSave{1, 1500, 1600, 2, 5, 6, 2, true, true}));

    // Only level 1 is stored, so 3 would leave a gap at 2. A refused ID returns null and leaves
    // the current level as it was.
    for (const int refused : {0, -1, 3}) EXPECT_EQ(record().SetLevel({.ID = refused}), nullptr) << refused;
    EXPECT_EQ(record().CurrentLevel(), 1);
    for (const int absent : {-1, 0, 2}) EXPECT_EQ(record().GetLevelPercent(absent), 0) << absent;
}

TEST_F(PlayerDataTest, ListsOfAnyShapeComeOutIndexable) {
    // Entries are placed by ID, whatever their position or key, and the IDs -4 and 2000000000 must
    // not stretch the list. Coins of 2 or 1 out of 3 are neither none nor all, so only a gap could
    // raise the counts checked below.
    const char* const levelLists[] = {
        R"([null, {"ID": 1, "Coins": 2, "CoinsMax": 3}, null, {"ID": 3, "Coins": 1, "CoinsMax": 3}])",
        R"({"3": {"ID": 3, "Coins": 1, "CoinsMax": 3}, "1": {"ID": 1, "Coins": 2, "CoinsMax": 3}})",
        R"([{"ID": 3, "Coins": 1, "CoinsMax": 3}, {"ID": -4}, {"ID": 2000000000}])",
    };
    for (const char* levels : levelLists) {
        SCOPED_TRACE(levels);
        record().Overwrite(Json::Object{{"Levels", Json::Parse(levels)}});
        EXPECT_EQ(record().CurrentLevel(), 3);
        EXPECT_EQ(record().GetLevelSave(3).Coins, 1);
        // A gap is no result: it earns no achievement, and the level's first win fills it.
        EXPECT_EQ(record().GetLevelsCount_with_NoCoins() + record().GetLevelsCount_with_AllCoins(), 0);
        EXPECT_EQ(record().SetLevel({.ID = 2, .HitsUsed = 4})->HitsUsed, 4);
    }

    record().Overwrite(Json::Parse(R"({"Levels": [], "PowerUps": [null, {"id": 2, "count": 4}],
                                       "Achievement": {"7": {"ID": "HoleInOne", "value": 6}}})"));
    EXPECT_EQ(record().Levels.size(), 1u);
    EXPECT_EQ(record().PowerUps, (std::vector<PowerUpSave>{{2, 4}}));
    ASSERT_EQ(record().Achievement.size(), 10u);
    EXPECT_EQ(record().Achievement[7].value, 6);
}

TEST_F(PlayerDataTest, NumbersAtTheEndOfTheirRangeLeaveRoomToAddTo) {
    record().Overwrite(Json::Parse(R"({"Currencies": {"Energy": -5, "EnergyTimeUsed": 9223372036854775807},
                                       "Achievement": [{"ID": "HitsBall", "value": 2147483647}]})"));
    EXPECT_EQ(record().Currencies.Energy, 0);
    // Below half the maximum, two such values can be added without overflow.
    EXPECT_LT(record().Currencies.EnergyTimeUsed, std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_LT(record().Achievement[0].value, std::numeric_limits<int>::max() / 2);
}

TEST_F(PlayerDataTest, DamagedCopyIsReadAsFarAsItCanBeAndNamesWhatCouldNot) {
    record().Currencies.Coins = 100;
    const std::vector<std::string> unreadable = record().OverwriteReadable(Json::Parse(R"({"UserId": 7,
        "Currencies": {"Coins": "99", "Stars": 12}, "Settings": {"MusicOff": "no", "SoundsOff": true},
        "Levels": {"1": {"ID": 1, "Score": 900, "Stars": "3"}, "2": "won", "3": {"ID": 3, "Score": 20}},
        "Gifts": 3, "Tutorial": {"StartStage": 99}})"));
    // Paths do not follow the text's order, as Gifts comes before Settings. Level entries count
    // from 0, so the one under key "1" is Levels.0.
    EXPECT_THAT(unreadable, testing::ElementsAre("UserId", "Currencies.Coins", "Levels.0.Stars", "Levels.1", "Gifts",
                                                 "Settings.MusicOff"));
    // An unreadable field keeps the value it had.
    EXPECT_EQ(record().Currencies.Coins, 100);
    EXPECT_EQ(record().Currencies.Stars, 12);
    EXPECT_TRUE(record().Settings.SoundsOff);
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    EXPECT_EQ(record().GetLevelSave(2).ID, 0);
    EXPECT_EQ(record().GetLevelSave(3).Score, 20);
    EXPECT_EQ(record().Tutorial.StartStage, 99);
}

TEST_F(PlayerDataTest, PlayAddedToACopyCountsChangesAndNeverStartValues) {
    PlayerData start("me", 0);
    start.Currencies = {.Coins = 100, .Stars = 0, .Energy = 5};
    start.PowerUps = {{1, 3}, {2, 3}};
    start.Levels = {LevelSave()};
    PlayerData played = start;
    played.Currencies.Coins = 70;
    played.Currencies.Energy = 9;
    played.PowerUps = {{1, 1}, {2, 4}, {3, 2}};
    played.SetLevel({.ID = 1, .Score = 950});
    played.Gifts.FreeSpinTime = 50;

    PlayerData copy("me", 5);
    copy.Currencies = {.Coins = 40, .Stars = 7, .Energy = 2};
    // Power-up 1 comes to 1 + (1 - 3) = -1 and is held at 0, power-up 2 to 0 + (4 - 3) = 1, and 3
    // is new with 2.
    copy.PowerUps = {{1, 1}, {2, 0}};
    copy.Levels = {LevelSave(), {.ID = 1, .Score = 900}, {.ID = 2, .Score = 300}};
    copy.Gifts.FreeSpinTime = 90;
    copy.AddPlaySince(start, played);
    // Own balance plus played minus start: 40 + (70 - 100) = 10 coins, and 2 + (9 - 5) = 6 energy.
    EXPECT_EQ(copy.Currencies.Coins, 10);
    EXPECT_EQ(copy.Currencies.Stars, 7);
    EXPECT_EQ(copy.Currencies.Energy, 6);
    // What was spent takes no count below nothing.
    EXPECT_EQ(copy.PowerUps, (std::vector<PowerUpSave>{{1, 0}, {2, 1}, {3, 2}}));
    EXPECT_EQ(copy.GetLevelSave(1).Score, 950);
    EXPECT_EQ(copy.GetLevelSave(2).Score, 300);
    EXPECT_EQ(copy.Gifts.FreeSpinTime, 90);
}

TEST_F(PlayerDataTest, ShortAchievementListGrowsAndKeepsItsProgress) {
    record().Achievement = {{"HitsBall", 12, 1}};
    record().SetAchivement(7, {"HoleInOne", 2, 0});
    EXPECT_EQ(record().Achievement[0], (AchievementSave{"HitsBall", 12, 1}));
    EXPECT_EQ(record().Achievement[7].value, 2);
}

TEST(GiftsTest, LevelNumbersDoNotMatchInsideEachOther) {
    Gifts gifts;
    gifts.MarkTakenOn(12);
    gifts.MarkTakenOn(12);
    // Marked twice but listed once; the space and comma around 12 keep 1 and 2 from matching
    // inside it.
    EXPECT_EQ(gifts.TakenOnLevels, " 12,");
    EXPECT_FALSE(gifts.IsTakenOn(1) || gifts.IsTakenOn(2));
}

}  // namespace
}  // namespace Golf
