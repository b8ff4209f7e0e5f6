/*
 * Checks the timekeeping of a battle, how a battle is stored and read back, and the list of random
 * numbers that its players share. The tests move the clock by hand, so expected times are exact
 * seconds, while timestamps are in milliseconds. One player on two levels, with 90 seconds for a
 * level, is the common start.
 */
#include <gmock/gmock.h>

#include "battle/match/BattlePlayer.h"
#include "battle/records/BattleRandom.h"
#include "battle/records/BattleSession.h"
#include "foundation/progress/ProgressManager.h"
#include "support/EngineTest.h"

namespace Golf::Battle {
namespace {

class BattleRecordsTest : public Testing::EngineTest {
protected:
    static World::TrackList Tracks() {
        World::TrackList tracks;
        for (const int num : {201, 202})
            tracks.push_back(std::make_shared<World::TrackTemplate>(World::TrackData{.num = num, .coinsCount = 4}));
        return tracks;
    }

    static std::int64_t Now() { return BattleClock::NowTimestamp(); }

    ArenaPtr arena = std::make_shared<ArenaData>(ArenaData{.id = "a1"});
    BattlePlayerSession player{"ann", arena, Tracks()};
    // Refers into the player's own list, so that list must not be rebuilt during a test.
    BattleLevelData& first = player.Levels[0];
};

TEST_F(BattleRecordsTest, TimerRunsFromTheStartToTheFirstCompletion) {
    Clock::Skip(5);
    EXPECT_EQ(first.TimePlayed(), 0);
    EXPECT_EQ(first.TimeLeft(), 90);

    player.StartTimer();
    Clock::Skip(12);
    // A second start must not begin afresh, or the 12 seconds already played would be lost.
    player.StartTimer();
    player.CompleteLevel();
    Clock::Skip(8);
    player.CompleteLevel();
    EXPECT_FLOAT_EQ(first.TimePlayed(), 12);
    // The time played stops at the first completion, but the time left runs on: 90 - (12 + 8) =
    // 70.
    EXPECT_FLOAT_EQ(first.TimeLeft(), 70);
    EXPECT_FALSE(player.IsCompleted());

    player.IncrementLevelIndex();
    // One step more than there are levels: the index stays on the last.
    player.IncrementLevelIndex();
    EXPECT_TRUE(player.IsLastLevel());
    player.StartTimer();
    player.AddCoin(3);
    Clock::Skip(500);
    // Of the 500 seconds the level counts no more than its limit of 90, so 12 + 90 = 102 are
    // played and 270 - 102 = 168 are left.
    EXPECT_FLOAT_EQ(player.TimePlayedTotal(), 12 + 90);
    EXPECT_FLOAT_EQ(player.TimeLeftTotal(), 270 - 102);
    EXPECT_EQ(player.CoinsCollected(), 3);
    EXPECT_EQ(player.CoinsTotal(), 8);
}

TEST_F(BattleRecordsTest, FinishCutLeavesItsSecondsAndNeverAddsAny) {
    struct Case {
        const char* name;
        std::optional<int> startedAgo;
        // In seconds before now; a negative number lies in the future.
        int finishedAgo;
        float limit;
    };
    // The new limit is the time played at the finish plus 10, at least 10 and at most the old 90.
    // In mid-course that is 60 - 1 + 10 = 69; with 82 played it would be 92, so 90 stays. A finish
    // dated before the start counts as 0 played.
    for (const auto& [name, startedAgo, finishedAgo, limit] : {
             Case{"in mid-course", 60, 1, 69},
             Case{"with less left than the cut", 82, 0, 90},
             Case{"before the start", std::nullopt, 0, 10},
             Case{"dated long ago", 5, 100'000, 10},
             Case{"dated in the future", 5, -100'000, 90},
         }) {
        // A start of 0 stands for a level not yet begun.
        BattleLevelData level({.TimeStart = startedAgo ? Now() - *startedAgo * 1000 : 0, .TimeLimit = 90});
        level.DecreaseTimeLimit(10, Now() - finishedAgo * 1000);
        EXPECT_FLOAT_EQ(level.TimeLimit, limit) << name;
    }
}

TEST_F(BattleRecordsTest, StoredBattleIsActiveOnItsArenaUntilItsTimeIsOverButHasNoCourse) {
    const auto ann = std::make_shared<BattlePlayer>(nullptr);
    ann->SetPlayerInfo(std::make_shared<MultiPlayer::PlayerInfo>());
    ann->Info->UserId = "ann";
    BattleSession(arena, "match", Tracks(), {ann}).Save();

    const BattleSession stored(ProgressManager::playerData().BattleSession);
    EXPECT_EQ(stored.TimeEnded - stored.TimeStarted, 270'000);
    EXPECT_EQ(stored.Players.at(0)->Levels.at(1).LevelNum, 202);
    // The level numbers come back from the save, but not the tracks, so there is no level to play.
    EXPECT_EQ(stored.CurrentLevel(), nullptr);
    EXPECT_TRUE(stored.CheckActive("a1"));
    EXPECT_FALSE(stored.CheckActive("a2"));
    // The end itself no longer counts as active: after exactly 270 seconds the battle is over.
    Clock::Skip(270);
    EXPECT_FALSE(stored.CheckActive());
    EXPECT_TRUE(BattleSession(BattleSave()).IsExpired());

    EXPECT_FALSE(BattleSession(arena, "", Tracks(), {ann}).IsCorrect());
    EXPECT_TRUE(log.Has("[BATTLE] Can't create BattleSession: matchid = null"));
}

TEST_F(BattleRecordsTest, SharedRandomListGoesRoundFromItsStart) {
    // With no list yet, drawing gives 0 instead of failing.
    EXPECT_EQ(BattleRandom::Next(), 0);
    BattleRandom::Init({0.9f, 0.8f});
    // Moves the position on, so that the second Init must also set it back. Otherwise the first
    // draw below would be 0.2.
    BattleRandom::Next();
    BattleRandom::Init({0.1f, 0.2f});
    const std::vector drawn{BattleRandom::Next(), BattleRandom::Next(), BattleRandom::Next()};
    EXPECT_THAT(drawn, testing::ElementsAre(0.1f, 0.2f, 0.1f));
}

}  // namespace
}  // namespace Golf::Battle
