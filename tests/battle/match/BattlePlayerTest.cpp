/*
 * Tests a player's state changes without a match or a server: which are accepted, which time each
 * one stores and what is reported. The fixture turns each report into a line of text, so a test
 * can compare the whole sequence. Refused changes are looked up in the log, as they raise no
 * report.
 */
#include "battle/match/BattlePlayer.h"

#include <gmock/gmock.h>

#include "battle/records/BattleClock.h"
#include "battle/records/BattleLog.h"
#include "support/EngineTest.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using enum PlayerState;

// One player on their own, with every report of a state change kept as "<state> at <time>".
class BattlePlayerTest : public Testing::EngineTest {
protected:
    static constexpr std::int64_t EARLIER = 4'000;
    static constexpr std::int64_t LATER = 9'000;

    BattlePlayerTest() {
        BattleLog::IsDebug() = true;
        // The text is made from the player's own state, so it also shows that the state was stored
        // before the report went out.
        ann.OnStateChanged.Add([this](BattlePlayer& player, std::int64_t time) {
            reports.push_back(fmt::format("{} at {}", ToString(player.State), time));
        });
    }

    static std::int64_t Now() { return BattleClock::NowTimestamp(); }

    BattlePlayer ann{nullptr};
    std::vector<std::string> reports;
};

TEST_F(BattlePlayerTest, EachStateKeepsItsOwnTimeAndNoneInPlaceOfATimeMeansNow) {
    // Moves the clock on first, so that "now" is not merely the time at which it began.
    Clock::Skip(3);
    for (const auto& [state, time, stored] : {
             // The first row spells out the tuple type that the braced rows take over. A negative
             // time such as -70 stands for now, while 5000 is stored as given.
             std::tuple{Connected, std::int64_t{BattlePlayer::NOW}, &BattlePlayer::ConnectedTime},
             {Ready, BattlePlayer::NOW, &BattlePlayer::ReadyTime},
             {Ready, std::int64_t{5'000}, &BattlePlayer::ReadyTime},
             {Finished, std::int64_t{-70}, &BattlePlayer::FinishedTime},
             {Finished, std::int64_t{5'000}, &BattlePlayer::FinishedTime},
         }) {
        SCOPED_TRACE(fmt::format("{} at {}", ToString(state), time));
        BattlePlayer player(nullptr);
        player.SetState(state, time);
        EXPECT_EQ(player.State, state);
        EXPECT_EQ(player.*stored, time < 0 ? Now() : time);
        // The sum equals the one stored time only if the other two are still 0.
        EXPECT_EQ(player.ConnectedTime + player.ReadyTime + player.FinishedTime, player.*stored) << "one time only";
    }
}

TEST_F(BattlePlayerTest, TheSameStateAgainIsReportedAgainWithItsNewTime) {
    ann.SetState(Ready, EARLIER);
    ann.SetState(Playing, EARLIER);
    // Playing may follow itself, unlike LeftGame, and a player may also go back to Ready, whose
    // time then moves from 4000 to 9000.
    ann.SetState(Playing, LATER);
    ann.SetState(Ready, LATER);

    EXPECT_THAT(reports, ElementsAre("Ready at 4000", "Playing at 4000", "Playing at 9000", "Ready at 9000"));
    EXPECT_EQ(ann.ReadyTime, LATER);
    EXPECT_EQ(ann.FinishedTime, 0) << "playing stores no time";
}

TEST_F(BattlePlayerTest, StatesThatCannotBeEnteredChangeNothingAndAreNotReported) {
    ann.SetState(Ready, EARLIER);
    ann.SetState(Playing, EARLIER);
    reports.clear();
    // The last two are numbers cast to the type. They must be refused like the named states, and
    // the log line still needs a text for them.
    for (const PlayerState refused : {AwayFromGame, NotConnected, PlayerState(5), PlayerState(-3)}) {
        ann.SetState(refused, LATER);
        EXPECT_TRUE(log.Has(fmt::format("[BATTLE] PLAYER State: Can't change Playing => {}", ToString(refused))));
    }
    EXPECT_EQ(ann.State, Playing);
    EXPECT_EQ(ann.ReadyTime, EARLIER);
    EXPECT_EQ(ann.FinishedTime, 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(BattlePlayerTest, LeavingTwiceKeepsTheFirstMomentAsTheFinish) {
    // Set without a time, so the clock decides it and the report below is compared by its
    // beginning only.
    ann.SetState(Playing);
    ann.SetState(LeftGame, EARLIER);
    // Refused, so the finish stays at 4000 and does not move to 9000.
    ann.SetState(LeftGame, LATER);

    EXPECT_EQ(ann.State, LeftGame);
    EXPECT_EQ(ann.FinishedTime, EARLIER);
    EXPECT_THAT(reports, ElementsAre(StartsWith("Playing"), "LeftGame at 4000"));
    EXPECT_TRUE(log.Has("[BATTLE] PLAYER State: Can't change LeftGame => LeftGame"));
}

// The moment of leaving stands in for a finish only while the player is away, or a returned player would count as
// finished before they hole out.
TEST_F(BattlePlayerTest, APlayerWhoComesBackIsNoLongerFinishedAndMayLeaveAgain) {
    ann.SetState(Playing, EARLIER);
    ann.SetState(LeftGame, EARLIER);
    ann.SetState(Playing, LATER);
    EXPECT_EQ(ann.State, Playing);
    EXPECT_EQ(ann.FinishedTime, 0);

    ann.SetState(LeftGame, LATER);
    EXPECT_EQ(ann.FinishedTime, LATER);
    // A real finish is accepted after leaving, and its time replaces the moment of leaving: 9000
    // becomes 9001.
    ann.SetState(Finished, LATER + 1);
    EXPECT_EQ(ann.FinishedTime, LATER + 1);
    EXPECT_THAT(reports, ElementsAre("Playing at 4000", "LeftGame at 4000", "Playing at 9000", "LeftGame at 9000",
                                     "Finished at 9001"));
}

TEST_F(BattlePlayerTest, TheNextCourseForgetsTheCoursesTimesAndResultButNotTheStateOrTheConnection) {
    ann.SetState(Connected, EARLIER);
    ann.SetState(Ready, EARLIER);
    ann.SetState(Finished, LATER);
    ann.SetBattleResult({.TotalTime = 12});

    // Ready time, finish time and result belong to one course; the state and the connection time
    // belong to the whole match.
    ann.NextLevelReset();
    EXPECT_EQ(ann.State, Finished);
    EXPECT_EQ(ann.ConnectedTime, EARLIER);
    EXPECT_EQ(ann.ReadyTime, 0);
    EXPECT_EQ(ann.FinishedTime, 0);
    EXPECT_FALSE(ann.Result);
    EXPECT_EQ(ann.TimePlayed(), 0);
    // One report for each of the three SetState calls above, and none for the reset.
    EXPECT_EQ(reports.size(), 3u) << "a reset is no state change";

    // The full reset also clears what the reset between courses keeps.
    ann.Reset();
    EXPECT_EQ(ann.State, NotConnected);
    EXPECT_EQ(ann.ConnectedTime, 0);
}

}  // namespace
}  // namespace Golf::Battle
