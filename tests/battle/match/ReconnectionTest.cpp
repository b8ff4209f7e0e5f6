/*
 * Cuts the line at chosen points of a battle and checks whether it is rejoined, ended or charged
 * to the opponent. After a return this side tells Bob its state and waits for his; the course his
 * answer names decides the outcome. The agreed courses are 203, 201 and 205 in that order, so a
 * claim of 201 during 203 means that he has moved on. News() hands over the events since the last
 * call, so each check covers only what happened after the one before.
 */
#include "battle/match/BattleManagerTest.h"
#include "platform/net/Reachability.h"

namespace Golf::Battle {
namespace {

using namespace testing;

// Adds the situations that the tests below start from. The helpers use ASSERT, which leaves only
// the helper itself and not the test that called it.
class ReconnectionTest : public BattleManagerTest {
protected:
    // The manager hears that its socket has gone, and opens another; Bob's stays.
    void DropAndReturn() {
        // The wait ends at the first state Bob hears, which is this side's word after the return.
        // His list of heard states must be empty beforehand, or the wait ends at once; tests that
        // made this side report a state clear bob.heard first.
        battle.client->Disconnect();
        ASSERT_TRUE(StepUntil([this] { return !bob.HeardStates().empty(); }));
    }

    // Bob has holed the first course, and the result window has had time to take him on to the next.
    void LetBobMoveOn() {
        bob.Finish(203, 2);
        // Without this wait a claim to be on 201 would come too early to be believed.
        Step(BattleManager::NEXT_COURSE_COUNTDOWN);
        ASSERT_THAT(News(), ElementsAre("opponent finished"));
    }

    // On the second course, 201, a second after its start.
    void PlaySecondCourse() {
        Play();
        // Both must finish 203 before the result comes, and only then is the next course started.
        battle.CompleteLevelForLocal();
        bob.Finish(203, 2);
        ASSERT_THAT(News(), Contains("result"));
        battle.StartNextLevel();
        StartCourse();
        Step(1);
        // Throws away the news of the start, so that a test begins with none.
        News();
    }
};

TEST_F(ReconnectionTest, OutsideABattleOneAutomaticAttemptFollowsEachLoss) {
    for (int outage = 1; outage <= 2; ++outage) {
        Platform::Reachability::SetReachable(false);
        Step(5);
        EXPECT_THAT(News(), ElementsAre("connection failed"));
        // The log is counted over the whole test, so the total grows by one with each outage. The
        // 5 s leave room for a second attempt, which must not come.
        EXPECT_EQ(log.Count("Try to reconnect... Attempt = 1"), outage);

        Platform::Reachability::SetReachable(true);
        battle.Connect();
        Step(A_MOMENT);
        EXPECT_TRUE(battle.IsConnected());
    }
}

TEST_F(ReconnectionTest, ASearchOutlivesAShortOutage) {
    battle.FindMatch(arena);
    Step(A_MOMENT);
    Platform::Reachability::SetReachable(false);
    Platform::Reachability::SetReachable(true);
    // FindMatch is not called again: the search made before the outage has to be the one that
    // finds Bob.
    bob.Connect();
    Step(A_MOMENT);
    bob.Search(arena.id);
    Step(A_MATCHMAKER_ROUND);
    EXPECT_TRUE(battle.OpponentPlayer);
}

TEST_F(ReconnectionTest, ABattleGoesOnAfterARejoin) {
    Play();
    DropAndReturn();
    bob.Say(Playing, &theirs());
    EXPECT_THAT(News(), ElementsAre("rejoined"));
    EXPECT_EQ(bob.HeardStates().back(), Playing);
    // Waiting out the rejoin time shows that its timeout was called off by the rejoin.
    Step(BattleManager::REJOIN_TIME);
    EXPECT_THAT(News(), IsEmpty());
}

TEST_F(ReconnectionTest, FinishesThatWereMissedOnEitherSideAreMadeUp) {
    Play();
    battle.CompleteLevelForLocal();
    Step(A_MOMENT);
    // This side's finish has already reached Bob. Clearing it makes DropAndReturn wait for the
    // finish to be told again after the return.
    bob.heard.clear();
    DropAndReturn();
    bob.FinishFrom(203, mine().TimeStart, 2);
    // One message from Bob brings three events: it ends the rejoin, supplies his missed finish,
    // and completes the pair that the result needs.
    EXPECT_THAT(News(), UnorderedElementsAre("opponent finished", "result", "rejoined"));
    EXPECT_THAT(bob.HeardStates(), Each(Finished));
}

TEST_F(ReconnectionTest, ABattleThatHasMovedOnIsOver) {
    Play();
    LetBobMoveOn();
    DropAndReturn();
    const BattleLevelData next({.LevelNum = 201, .TimeLimit = 90});
    bob.Say(Playing, &next);
    EXPECT_THAT(News(), ElementsAre("ended: Opponent is playing next level"));

    bob.client->LeaveMatch();
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), Not(Contains("result"))) << "a lost battle pays nothing";
}

// The opponent holed the first course while the line was down, and has loaded the next one.
TEST_F(ReconnectionTest, AnOpponentReadyOnALaterCourseEndsTheBattleUnpaid) {
    Play();
    // This is the shortest time in which Bob could have finished 203 and sat through the
    // countdown, so a later course becomes possible only now.
    Step(FASTEST_FINISH + BattleManager::NEXT_COURSE_COUNTDOWN);  // Bob's finish went down with the line
    DropAndReturn();
    bob.Say(Ready);
    EXPECT_THAT(News(), IsEmpty()) << "a Ready that names no course proves nothing";

    const BattleLevelData next({.LevelNum = 201, .TimeLimit = 90});
    bob.Say(Ready, &next);
    EXPECT_THAT(News(), ElementsAre("ended: Opponent is playing next level"));
    EXPECT_TRUE(log.Has("Opponent LevelNum: 201"));

    bob.client->LeaveMatch();
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), Not(Contains("result"))) << "a lost battle pays nothing";
}

// The opponent can be on a later course only once this one could have ended for them, and never on an earlier one.
TEST_F(ReconnectionTest, ARejoinDropsACourseThatTheOpponentCannotBeOn) {
    PlaySecondCourse();
    DropAndReturn();
    const BattleLevelData earlier({.LevelNum = 203, .TimeLimit = 90});
    const BattleLevelData later({.LevelNum = 205, .TimeLimit = 90});
    // 203 has already been played, and 201 began a second ago, too recently for Bob to have
    // reached 205. None of these claims may end the battle or count as a rejoin.
    const std::pair<PlayerState, const BattleLevelData*> claims[] = {
        {Playing, &earlier}, {Ready, &earlier}, {Playing, &later}, {Ready, &later}, {Finished, &later}};
    for (const auto& [state, record] : claims) {
        bob.Say(state, record);
        EXPECT_THAT(News(), IsEmpty()) << ToString(state) << " of " << record->LevelNum;
    }
    EXPECT_GE(log.Count("dropped on the rejoin"), 4);

    bob.Say(Playing, &theirs());
    EXPECT_THAT(News(), ElementsAre("rejoined"));
    battle.CompleteLevelForLocal();
    // His finish is counted from this side's start of 201, as a record must match the start that
    // both share.
    bob.FinishFrom(201, mine().TimeStart, 2);
    EXPECT_THAT(News(), Contains("result")) << "the battle goes on, and pays";
}

// A silent opponent counts as gone, as one who leaves the match does; neither cancels the battle.
TEST_F(ReconnectionTest, AnOpponentWhoNamesNoCourseAfterARejoinIsChargedAsLeft) {
    PlaySecondCourse();
    const BattleLevelData blank;
    const BattleLevelData earlier({.LevelNum = 203, .TimeLimit = 90});
    const BattleLevelData* answers[] = {nullptr, &blank, &earlier};  // silence, then Ready with each
    for (int answer = 0; answer < std::ssize(answers); ++answer) {
        DropAndReturn();
        if (answer > 0) bob.Say(Ready, answers[answer]);
        EXPECT_THAT(News(), IsEmpty()) << answer;
        // Only when the time for an answer runs out is the rejoin closed, and in the same step Bob
        // is charged as having left.
        Step(BattleManager::REJOIN_ANSWER_TIME);
        EXPECT_THAT(News(), ElementsAre("rejoined", "opponent left")) << answer;
        EXPECT_TRUE(battle.IsOpponentLeft()) << answer;
        // His return is silent, as the next check expects no news, and it puts him back in play so
        // that the following round can charge him again.
        bob.Say(Playing, &theirs());
        Step(A_MOMENT);
        bob.heard.clear();
    }
    Step(BattleManager::REJOIN_TIME + BattleManager::REJOIN_ANSWER_TIME);
    EXPECT_THAT(News(), IsEmpty()) << "no timeout follows";
    battle.CompleteLevelForLocal();
    bob.FinishFrom(201, mine().TimeStart, 40);
    EXPECT_THAT(News(), Contains("result"));
}

TEST_F(ReconnectionTest, AnOpponentWaitingOnTheNextCourseIsRejoined) {
    Play();
    battle.CompleteLevelForLocal();
    Step(2);
    bob.Finish(203, 2);
    ASSERT_THAT(News(), Contains("result"));
    bob.heard.clear();
    DropAndReturn();
    const BattleLevelData next({.LevelNum = 201, .TimeLimit = 90});
    // This side has finished 203 too and stands before 201, so Bob is not ahead of it. The same
    // message during an unfinished 203 would end the battle.
    bob.Say(Ready, &next);
    EXPECT_THAT(News(), ElementsAre("rejoined"));
}

TEST_F(ReconnectionTest, AReadyNamesItsCourseForWhoeverComesBack) {
    MeetAndAgree();
    battle.BattleArenaLoaded();
    Step(A_MOMENT);
    const auto said = bob.HeardOn(Channel::PlayerState);
    ASSERT_THAT(said, Not(IsEmpty()));
    // The course travels with the state, so a player who comes back can tell which course the
    // other has loaded.
    EXPECT_EQ(said.back()["State"], static_cast<int>(Ready));
    EXPECT_EQ(said.back()["Data"]["LevelNum"], 203);
}

TEST_F(ReconnectionTest, ALostBattleSaysSoAgainWhenItsAlertMayBeGone) {
    Play();
    LetBobMoveOn();
    DropAndReturn();
    const BattleLevelData next({.LevelNum = 201, .TimeLimit = 90});
    bob.Say(Playing, &next);
    ASSERT_THAT(News(), ElementsAre(StartsWith("ended")));

    battle.StartNextLevel();
    // The loss is announced again when the next course has loaded, and below when a connection
    // returns, as the player may no longer have the first alert on screen.
    battle.BattleArenaLoaded();
    EXPECT_THAT(News(), ElementsAre(StartsWith("ended"))) << "on the next course";

    battle.client->Disconnect();
    Step(1);
    ASSERT_TRUE(battle.IsConnected());
    EXPECT_THAT(News(), ElementsAre(StartsWith("ended"))) << "after a new connection";
}

TEST_F(ReconnectionTest, AConnectionThatReturnsBehindTheLoadingScreenIsRejoined) {
    MeetAndAgree();
    // With no handler the return goes unanswered, as it would while a loading screen is up.
    battle.OnBattleStillActive.Clear();
    battle.client->Disconnect();
    Step(1);
    ASSERT_TRUE(battle.IsConnected());

    battle.OnBattleStillActive.Add([this](BattleSession& held) { battle.ReconnectToMatch(held.MatchID); });
    // Loading the arena raises the event again for the session still held, and the handler added
    // above rejoins from there.
    battle.BattleArenaLoaded();
    Step(1);
    bob.Say(Ready, &theirs());
    EXPECT_THAT(News(), ElementsAre("rejoined"));
    EXPECT_TRUE(battle.IsAllPlayersReady());
}

// Attempts come every 2 s, and the one at the end of the rejoin time must be let finish. Only this player's line is
// down: the server is out of its reach, while Bob keeps the match.
TEST_F(ReconnectionTest, ALineThatIsBackWithinTheRejoinTimeRejoins) {
    Play();
    const std::string reachable = battle.ServerUrl;
    battle.ServerUrl = "http://127.0.0.1:1";
    battle.client->Disconnect();
    Step(BattleManager::REJOIN_TIME - 0.8);
    ASSERT_THAT(News(), AllOf(Not(IsEmpty()), Each(Eq("connection failed"))));
    battle.ServerUrl = reachable;
    // Stepping stopped 0.8 s before the end of the rejoin time, so this wait may run 2.2 s past
    // it. That is room for an attempt made at the very end to finish.
    ASSERT_TRUE(StepUntil([this] { return !bob.HeardStates().empty(); }, 3));
    bob.Say(Playing, &theirs());
    EXPECT_THAT(News(), ElementsAre("rejoined"));
    Step(BattleManager::REJOIN_ANSWER_TIME);
    EXPECT_THAT(News(), IsEmpty());
}

TEST_F(ReconnectionTest, ABattleGivesUpOnAServerThatStaysAway) {
    Play();
    battle.CompleteLevelForLocal();
    server().Stop();
    Step(3 * BattleManager::REJOIN_TIME);
    const auto news = News();
    EXPECT_EQ(news.front(), "connection failed");
    // Three times the rejoin time passes, yet the timeout is told once. This side's own finish of
    // the course does not turn it into a win.
    EXPECT_THAT(news, Contains("ended: Reconnect timeout").Times(1));
    EXPECT_THAT(news, Not(Contains("result"))) << "going offline wins nothing";
}

}  // namespace
}  // namespace Golf::Battle
