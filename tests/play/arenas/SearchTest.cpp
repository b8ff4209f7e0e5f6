/*
 * Tests the search window from entry to a match, a cancel or a new search. The constructor opens
 * the arenas, and each test then enters the first one alone, with a rival or with the bot. Two
 * helpers state the rules about money: a search that goes on keeps the one price already paid, and
 * a cancelled one gives it back in full.
 */
#include "play/arenas/ArenasTest.h"
#include "ui/battle/lobby/WindowBattleSearch.h"

namespace Golf::UI {
namespace {

using namespace testing;
using MultiPlayer::MatchStatus;

class SearchTest : public ArenasTest {
protected:
    SearchTest() { OpenArenas(); }

    static WindowBattleSearch& window() { return *FindComponent<WindowBattleSearch>(true); }
    static std::string estimate() { return window().labelWaitTimer->text(); }

    void ExpectSearchingAgain() {
        EXPECT_TRUE(Shows("Searching for Battle..."));
        EXPECT_FALSE(Shows("Pickle"));
        EXPECT_EQ(coins().Value(), PURSE - price());
    }

    // Steps first, so that the cancel has time to take effect, then asks for an exact purse: a
    // refund paid twice would fail here just as a missing one would.
    void ExpectCancelled() {
        Step(3);
        EXPECT_THAT(Windows(), IsEmpty());
        EXPECT_EQ(coins().Value(), PURSE);
        EXPECT_EQ(battle().MatchStatus(), MatchStatus::NoMatch);
        EXPECT_FALSE(battle().IsBotConnected());
    }
};

TEST_F(SearchTest, CancelRefundsAndEndsTheSearchAtEveryStage) {
    BringRival();
    for (const MatchStatus stage : {MatchStatus::Searching, MatchStatus::Joining, MatchStatus::InMatch}) {
        SCOPED_TRACE(static_cast<int>(stage));
        Tap(ENTER);
        // The rival searches anew in each round, so that the match can get as far as the stage in
        // question.
        rival->Search(arena().id);
        ASSERT_TRUE(StepUntil([&] { return battle().MatchStatus() == stage; }));
        // Called twice in a row to show that the second cancel neither refunds again nor disturbs
        // the first.
        window().OnClickCancel();
        window().OnClickCancel();
        ExpectCancelled();
        // Withdraws the rival too, so that the next round does not start with a search left over
        // from this one.
        rival->client->CancelSearchMatch();
        Step(0.5);
    }
}

TEST_F(SearchTest, TheBotComesAtHalfTheEstimateAlsoInTheSecondSearch) {
    for (int search = 0; search < 2; ++search) {
        Tap(ENTER);
        Step(WindowBattleSearch::WAIT_ESTIMATE_MIN / 2 - 0.5);
        // The log runs on through both searches. Half a second before the bot is due it holds 0
        // attempts in the first search and 1 in the second, the one from the first.
        EXPECT_EQ(log.Count("[SEARCH] try Add Bot..."), search);
        ASSERT_TRUE(StepUntil(IsInMatch, BOT_WAIT / 2));
        EXPECT_TRUE(battle().IsBotConnected());
        Step(0.5);
        EXPECT_TRUE(Shows(battle().OpponentPlayer->Nickname()));
        Tap(CANCEL);
        ExpectCancelled();
    }
}

TEST_F(SearchTest, ABotThatNeverArrivesIsFollowedByAnother) {
    // Swaps in a single bad account and keeps the real ones, which go back in after the timeout so
    // that the next attempt can succeed.
    const auto accounts = std::exchange(battle().botAccounts, {"x"});  // too short an id for the server
    Tap(ENTER);
    ASSERT_TRUE(StepUntil([this] { return log.Has("[SEARCH] Connect Bot Timeout!"); }, 60));
    EXPECT_FALSE(IsInMatch());
    battle().botAccounts = accounts;
    EXPECT_TRUE(StepUntil(IsInMatch, 5));
}

TEST_F(SearchTest, TheProposalGoesOutByItselfAndAnUnansweredOneLeadsToANewMatch) {
    BringRival();
    Tap(ENTER);
    MeetRival();
    EXPECT_TRUE(Shows("Pickle"));
    EXPECT_TRUE(Shows(std::to_string(arena().GetRewardValue())));
    Step(WindowBattleSearch::AUTO_PLAY_TIME - 1.5);
    EXPECT_FALSE(battle().LocalPlayer->LevelsMessage);
    Step(1.5);
    EXPECT_TRUE(battle().LocalPlayer->LevelsMessage);
    EXPECT_FALSE(CanTap(PLAY));

    Step(WindowBattleSearch::TIMEOUT_WAIT_OPPONENT);
    EXPECT_TRUE(log.Has("[SEARCH] Wait Opponent Timeout!"));
    ExpectSearchingAgain();
    MeetRival();
    StartBattleWithRival();
}

TEST_F(SearchTest, AnOpponentWhoLeavesIsReplaced) {
    BringRival();
    Tap(ENTER);
    for (const bool hasPressedPlay : {false, true}) {
        MeetRival();
        if (hasPressedPlay) Tap(PLAY);
        rival->client->LeaveMatch();
        // Runs past the moment when the proposal would have gone out by itself. That there is
        // still no message shows that the departed rival's countdown ended with the match, and
        // that a proposal already sent was cleared.
        Step(WindowBattleSearch::AUTO_PLAY_TIME + 1);
        ExpectSearchingAgain();
        EXPECT_FALSE(battle().LocalPlayer->LevelsMessage);
        // The tips must be fully opaque again within a second, not left faded out.
        EXPECT_TRUE(StepUntil([] { return window().panelTips->label->color.a == 1; }, 1));
    }
    MeetRival();
    StartBattleWithRival();
}

TEST_F(SearchTest, ASearchSurvivesADroppedConnection) {
    Press(ENTER);
    Do(R"({"do":"network","on":false})");
    Do(R"({"do":"network","on":true})");
    Step(2);
    ExpectSearchingAgain();
    BringRival();
    MeetRival();
}

TEST_F(SearchTest, TheEstimateLastsFiveMinutesWhileTheClockAndTipsMoveOn) {
    Press(ENTER);
    const std::string first = estimate();
    const std::string tip = window().panelTips->CurrentTip();
    EXPECT_TRUE(Shows(tip));
    Step(4);
    EXPECT_TRUE(Shows("Elapsed time: 0:04"));
    EXPECT_NE(window().panelTips->CurrentTip(), tip);

    Press(CANCEL);
    Press(ENTER);
    EXPECT_TRUE(Shows("Elapsed time: 0:00"));
    EXPECT_EQ(estimate(), first);

    Press(CANCEL);
    // The estimate stayed the same when the search was reopened at once, but after 300 seconds a
    // new one is due.
    Step(300);
    Press(ENTER);
    EXPECT_NE(estimate(), first);
}

}  // namespace
}  // namespace Golf::UI
