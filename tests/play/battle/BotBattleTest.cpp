/*
 * Battles against the bot, judged by coins, timers and shot counts. Two tests enter the first
 * arena as a player would and go through three courses; the other two compile a small course from
 * text and meet the bot on it directly. The arena tests read the coins before they enter, since
 * the price is gone once play begins.
 */
#include "battle/ball/BallMultiPlayer.h"
#include "course/authoring/plan/CoursePlan.h"
#include "course/hole/FinishHole.h"
#include "course/track/TrackConstructor.h"
#include "play/battle/BattlePlayTest.h"

namespace Golf::Battle {
namespace {

using namespace testing;

class BotBattleTest : public BattlePlayTest {
protected:
    static constexpr const char* SUBMIT = "WindowBattleResult.OnPressSubmit";
    static constexpr const char* CLOSE_AD = "PlaceholderAdView.OnClickClose";

    // The bot has one shot for everywhere: along the course, with that power.
    static World::TrackData CourseOf(const std::string& parts, float power) {
        World::TrackData course = World::CoursePlan::Compile("course 201\n" + parts);
        const Vec3 way = course.parts.back().transform.localPosition - course.parts.front().transform.localPosition;
        // Recorded angles point against the shot, as in the golfer's choice, which adds 180 to
        // them; hence the negated way. With a single move in the list, its position never matters.
        course.botData = BotLevelData{.MovesList = {BotMove(power, YawOf(-way), Vec3(0), "")}};
        return course;
    }

    static Vec3 botBall() { return battle().OpponentPlayer->GetBallPosition(); }
};

TEST_F(BotBattleTest, ANewPlayerGetsTheBotAndPlaysThreeCoursesToTheEnd) {
    const int before = coins();
    player.EnterFirstArena();
    for (int course = 0; course < 3; ++course) {
        player.UntilPlayBegins();
        ASSERT_TRUE(battle().IsBotConnected());
        // The price is paid once for the battle, so the balance is the same on all three courses.
        EXPECT_EQ(coins(), before - arena().EnterPrice.Value);
        EXPECT_EQ(Look()["level"]["number"], Look()["battle"]["courses"][course]);
        player.SendEmoji();
        Step(0.6);
        Screenshot(fmt::format("battle-start-{}", course));
        player.HoleOut();
        Step(0.5);
        Screenshot(fmt::format("battle-finish-{}", course));
    }
    player.Until("control", SUBMIT);
    Screenshot("battle-result");

    const auto total = [](const BattlePlayerSession& side) {
        EXPECT_TRUE(side.IsCompleted());
        EXPECT_GT(side.HitsUsed() + side.CoinsCollected(), 0);
        return side.TimePlayedTotal() - BattleResult::CalculateTimeReduce(side.CoinsCollected());
    };
    // The lower total wins and a tie goes to the player. It must be worked out before the tap on
    // submit, after which the battle is gone.
    const bool isWin = total(*battle().Session->Local()) <= total(*battle().Session->Opponent());
    Tap(SUBMIT);
    player.Until("control", "PanelBattleArena.OnClickBattle");
    EXPECT_EQ(coins(), before - arena().EnterPrice.Value + (isWin ? arena().WinReward.Value : 0));
    EXPECT_FALSE(battle().IsBotConnected());
    EXPECT_EQ(Look()["battle"], nullptr);
}

TEST_F(BotBattleTest, APlayerWhoNeverShootsLosesEveryCourseByTheCutAndWinsNothing) {
    const int before = coins();
    player.EnterFirstArena();
    for (int course = 0; course < 3; ++course) {
        player.UntilPlayBegins();
        ASSERT_TRUE(ComesUp("TIME IS UP...", 91));
        Step(1);
        EXPECT_GT(theirs().HitsUsed, 0);
        // The bot's finish leaves the player ten more seconds, within the limit of 90: a bot done
        // at 25 cuts the player at 35, one done at 85 at 90 and not 95.
        EXPECT_NEAR(mine().TimePlayed(), std::min(theirs().TimePlayed() + 10, 90.f), 0.1f);
    }
    Tap(SUBMIT);
    player.Until("control", "PanelBattleArena.OnClickBattle");
    EXPECT_EQ(coins(), before - arena().EnterPrice.Value);
}

TEST_F(BotBattleTest, ACourseThatNobodyFinishesEndsAtItsLimit) {
    MeetBotOn(CourseOf("start; line 2: wall -0.5,1 0.5,1; finish", 0.1f));
    // Without a finish there is no early cut, so 89 seconds must pass in silence before the limit
    // ends the course for both.
    EXPECT_FALSE(ComesUp("TIME IS UP...", 89));
    UntilWindow("WindowBattleResult");
    EXPECT_FLOAT_EQ(mine().TimePlayed(), 90);
    EXPECT_FLOAT_EQ(theirs().TimePlayed(), 90);
    player.UntilPlayBegins();
    EXPECT_EQ(battle().Session->CurrentLevelIndex(), 1);
}

TEST_F(BotBattleTest, TheBotPlaysAgainFromItsLastLieAfterEveryHazard) {
    for (const char* hazard : {"line 1; gap 3; line 1", "line 0.6; line 5: water", "line 3: crystal 0,1 3"}) {
        SCOPED_TRACE(hazard);
        MeetBotOn(CourseOf(fmt::format("start; {}; finish", hazard), 0.22f));
        const Vec3 tee = botBall();
        ASSERT_TRUE(StepUntil([] { return theirs().HitsUsed == 2; }, 15));
        // A second hit with the last lie still at the tee means that the first shot was taken
        // back.
        EXPECT_LT(glm::distance(battle().Session->Opponent()->LastPosition, tee), 0.01f);
        battle().EndMatch();
    }
}

}  // namespace
}  // namespace Golf::Battle
