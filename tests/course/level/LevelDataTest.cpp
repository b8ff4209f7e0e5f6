/*
 * Checks how one attempt at a level is counted, starred, saved and merged, with each test building
 * its own LevelData from a TrackData and a LevelSave.
 */
#include "course/level/LevelData.h"

#include "course/data/TrackData.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

using LevelDataTest = Testing::EngineTest;

TEST_F(LevelDataTest, StarsComeAtATenthAHalfAndNineTenths) {
    // The pairs sit on both sides of the limits: with a full score of 2000, the next star comes at
    // exactly 200, 1000 and 1800.
    const std::pair<int, int> starsByScore[] = {{0, 0},    {199, 0},  {200, 1},  {999, 1},
                                                {1000, 2}, {1799, 2}, {1800, 3}, {5000, 3}};
    for (const auto& [score, stars] : starsByScore) {
        LevelData data(TrackData{}, LevelSave{});
        data.AddPoints(score);
        EXPECT_EQ(data.GetStars(), stars) << score;
    }
}

TEST_F(LevelDataTest, CountsStopAtZero) {
    LevelData data(TrackData{.startHits = 2}, LevelSave{});
    EXPECT_EQ(data.AddHits(-3), 0);
    EXPECT_EQ(data.AddPoints(-1), 0);
    EXPECT_EQ(data.AddCoins(-1), 0);
    // The log pairs the clamped result with the change that was asked for, so 2 - 3 reads as 0( -3
    // ).
    EXPECT_TRUE(log.Has("[LevelData] hits = 0( -3 )"));
}

TEST_F(LevelDataTest, ARecordHoldsThisAttemptAndKeepsWhatWasEarnedBefore) {
    LevelData data(TrackData{.num = 7, .coinsCount = 5}, LevelSave{.ID = 7, .Score = 1500, .QuestCompleted = true});
    data.AddPoints(1200);
    data.AddCoins(3);
    data.UseHit();

    // The fill comes from the stored best, 1500 / 2000, and not from the 1200 points of this
    // attempt.
    EXPECT_FLOAT_EQ(data.fillBestPercent(), 0.75f);
    EXPECT_EQ(data.ToSave(), (LevelSave{7, 1200, 2000, 2, 3, 5, 1, true, false}));
}

TEST_F(LevelDataTest, AMergeTakesTheOtherLevelAndTheBetterResults) {
    LevelData mine(TrackData{.num = 1, .startHits = 2}, LevelSave{.QuestCompleted = true});
    mine.AddPoints(300);
    mine.Merge(LevelData(TrackData{.num = 7, .startHits = 4}, LevelSave{}));
    EXPECT_EQ(std::tuple(mine.levelNum, mine.score, mine.hits, mine.questCompleted), std::tuple(7, 300, 4, true));
}

}  // namespace
}  // namespace Golf::World
