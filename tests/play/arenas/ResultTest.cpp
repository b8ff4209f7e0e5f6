/*
 * Follows the result window from an earlier course's countdown to the final payment. The
 * constructor has already brought the player into a battle with a rival, so the entry price is
 * paid before a test begins and the sums start from the purse less that price. ShowResult takes
 * the course and then the time and coins of the player and of the rival.
 */
#include "app/InProcessServer.h"
#include "play/arenas/ArenasTest.h"
#include "ui/battle/results/EmojiBubble.h"
#include "ui/battle/results/WindowBattleResult.h"

namespace Golf::UI {
namespace {

using namespace testing;

class ResultTest : public ArenasTest {
protected:
    ResultTest() { EnterBattleWithRival(); }

    static WindowBattleResult& window() { return *FindComponent<WindowBattleResult>(true); }
};

TEST_F(ResultTest, AnEarlierCourseShowsItsTimesAndCountsDownToTheNext) {
    const int next = battle().Session->Local()->Levels[1].LevelNum;
    ShowResult(1, {12.5f, 3}, {12, 0});
    Step(3);
    // Three coins take 1.5 seconds off, half a second each, so 12.5 becomes 11.0 and beats the
    // rival's 12.0. That is why the player's time is red as the slower one while the total is
    // green.
    EXPECT_THAT(UiInspector::Texts(),
                IsSupersetOf({"LEVEL", "RESULT", "12.5", "12.0", "--", "(-1.5 sec)", "11.0s", "12.0s", "5"}));
    EXPECT_EQ(window().P1.textTime[0]->color, window().colorRed);
    EXPECT_EQ(window().P1.textTime[1]->color, window().colorYellow);
    EXPECT_EQ(window().P1.panelTotal->labelScore->color, window().colorGreen);
    EXPECT_EQ(window().P2.panelTotal->labelScore->color, window().colorRed);

    rival->Say(Battle::BattleChatMessage(Battle::Emoji::Cool));
    Step(0.5);
    const Image& bubble = *window().P2.emoji->GetComponent<EmojiBubble>()->image;
    EXPECT_TRUE(bubble.isActiveAndEnabled());
    EXPECT_EQ(bubble.sprite.name(), "emoji/cool");

    Step(3.5);
    EXPECT_FALSE(bubble.isActiveAndEnabled());
    EXPECT_FALSE(CanTap(SUBMIT));
    // Seven seconds have gone by and the first course is still the current one; after three more
    // the next course is loaded without a tap.
    EXPECT_EQ(battle().Session->CurrentLevelIndex(), 0);
    Step(3);
    EXPECT_EQ(Core::GameFlow::CurrentLevel(), next);
}

TEST_F(ResultTest, ADrawThroughCoinsWinsAndIsPaidOnceEvenWhenSubmittedAtOnce) {
    // Two coins bring 11 down to 10, level with the rival, and a draw on totals counts as a
    // victory.
    ShowResult(3, {11, 2}, {10, 0});
    UntilControl(SUBMIT);
    EXPECT_TRUE(Shows("Victory!"));
    EXPECT_FALSE(Shows("Next hole"));
    Tap(SUBMIT);
    SettleAtHome();
    EXPECT_EQ(Screen(), "battle");
    EXPECT_FALSE(IsInMatch());
    EXPECT_EQ(coins().Value(), PURSE - price() + arena().GetRewardValue());
}

TEST_F(ResultTest, ADefeatPaysNothingAndSubmitsItself) {
    // One coin brings 11 only to 10.5, which loses to 10.
    ShowResult(3, {11, 1}, {10, 0});
    UntilControl(SUBMIT);
    EXPECT_TRUE(Shows("Defeat"));
    Step(WindowBattleResult::AUTO_SUBMIT_TIME - 1);
    Screenshot("battle-defeat");
    EXPECT_TRUE(IsInMatch());
    SettleAtHome();
    EXPECT_TRUE(CanTap(ENTER));
    EXPECT_EQ(coins().Value(), PURSE - price());
}

TEST_F(ResultTest, AVictoryIsPaidThoughTheServerDiesDuringTheReveal) {
    ShowResult(3, {9, 0}, {10, 0});
    Step(1);
    PerRun<App::InProcessServer>().Stop();
    Tap(SUBMIT);
    SettleAtHome();
    EXPECT_EQ(coins().Value(), PURSE - price() + arena().GetRewardValue());
}

TEST_F(ResultTest, ABattleThatEndsDuringTheCountdownLoadsNoFurtherCourse) {
    ShowResult(1, {9, 0}, {10, 0});
    Step(4);
    // Comes 4 seconds into the countdown. The 8 seconds after it run past the point where the next
    // course would load, so only the alert may be standing.
    battle().OnBattleConnectFail("Opponent is playing next level");
    Step(8);
    EXPECT_THAT(Windows(), ElementsAre("WindowAlert"));
    Tap("WindowAlert.OnClickOk");
    UntilControl(ENTER);
}

}  // namespace
}  // namespace Golf::UI
