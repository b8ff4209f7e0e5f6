/*
 * Plays whole courses against Bob and checks the order of the manager's events, the times charged
 * and the messages that Bob hears. Most tests start with Play, act for one side or both, and then
 * compare News, which also waits for messages on their way. Its list is emptied at each call, so
 * every comparison covers just the steps since the last.
 */
#include "battle/match/BattleManagerTest.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using CourseFlowTest = BattleManagerTest;

TEST_F(CourseFlowTest, OnlyTheFirstReadyOfACourseIsAnsweredAndTheLaterOneCounts) {
    MeetAndAgree();
    for (int course = 0; course < 2; ++course) {
        bob.heard.clear();
        battle.BattleArenaLoaded();
        Step(1);
        EXPECT_FALSE(battle.IsAllPlayersReady());
        // Taken a second after the local player was ready, so it can only match Bob's time.
        const std::int64_t later = BattleManager::NowTimestamp();
        for (int i = 0; i < 3; ++i) bob.Say(Ready);
        Step(A_MOMENT);
        // One Ready comes from loading the arena and one answers Bob's first. Were all three
        // answered, he would hear four.
        EXPECT_THAT(bob.HeardStates(), ElementsAre(Ready, Ready));
        EXPECT_EQ(battle.CheckReadyTimestamp(), later);
        battle.StartNextLevel();
    }
}

TEST_F(CourseFlowTest, TheFirstFinishCutsTheTimeAndTheSecondBringsTheResult) {
    Play();
    Step(20);
    bob.Finish(203, 20, 4);
    EXPECT_THAT(News(), ElementsAre("opponent finished"));
    // After 20 of 90 seconds, 70 would be left without the cut to 10.
    EXPECT_NEAR(mine().TimeLeft(), 10, 0.2f);
    EXPECT_TRUE(mine().IsTimeDecreased);

    EventsController::Broadcast(EventsType::OnStartShooting);
    battle.OnCoinCollected(1, true);
    battle.CompleteLevelForLocal();
    // Both balls roll on, over coins that the other phone will never hear of.
    battle.OnCoinCollected(1, true);
    battle.OnCoinCollected(1, false);
    EXPECT_THAT(News(), ElementsAre("result"));
    // Compared after the late coins, so the record sent to Bob and the one kept here must agree
    // without them.
    EXPECT_EQ(bob.heard.back()["Data"], ToJson(mine()));
    EXPECT_EQ(mine().HitsUsed, 1);
    EXPECT_EQ(mine().CoinsCollected, 1);
    EXPECT_EQ(theirs().CoinsCollected, 4);

    // Of 203, 201 and 205 the first has been played, so two calls start a course and the third
    // starts none.
    for (int i = 0; i < 3; ++i) battle.StartNextLevel();
    EXPECT_THAT(flow.calls, ElementsAre("StartBattleArena(2, 201, false)", "StartBattleArena(2, 205, false)"));
}

TEST_F(CourseFlowTest, AnOpponentWhoLeavesIsChargedTheFullTimeOnEveryCourse) {
    Play();
    bob.client->LeaveMatch();
    EXPECT_THAT(News(), ElementsAre("opponent left"));
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), ElementsAre("result"));

    battle.StartNextLevel();
    StartCourse();
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), ElementsAre("result"));
    // Two courses at the full 90 seconds each, though Bob left during the first.
    EXPECT_FLOAT_EQ(battle.Session->Opponent()->TimePlayedTotal(), 180);
}

TEST_F(CourseFlowTest, LeavingEndsTheWaitOfAPlayerWhoHasFinished) {
    Play();
    battle.CompleteLevelForLocal();
    bob.client->LeaveMatch();
    // The result follows the leaving directly, with no wait for a time limit.
    EXPECT_THAT(News(), ElementsAre("opponent left", "result"));
    EXPECT_FLOAT_EQ(theirs().TimePlayed(), 90);
}

TEST_F(CourseFlowTest, AResultThatIsOutIsNeitherChangedNorRepeatedByTheOpponentsLeaving) {
    Play();
    battle.CompleteLevelForLocal();
    Step(7);
    bob.Finish(203, 7);
    bob.Finish(203, 7);
    // Leaving after the result is still reported, but the 7 seconds stand and are not raised to
    // 90.
    bob.client->LeaveMatch();
    EXPECT_THAT(News(), ElementsAre("opponent finished", "result", "opponent left"));
    EXPECT_FLOAT_EQ(theirs().TimePlayed(), 7);
}

TEST_F(CourseFlowTest, AnOpponentWhoComesBackIsToldHowThingsStandAndAwaitedAgain) {
    Play();
    bob.client->Disconnect();
    Step(A_MOMENT);
    bob.Connect();
    Step(A_MOMENT);
    bob.client->JoinMatch(bob.matchId);
    Step(A_MOMENT);
    // Bob's return is answered with one state and one position, which tell him where the local
    // player is.
    EXPECT_THAT(bob.HeardStates(), ElementsAre(Playing));
    EXPECT_THAT(bob.HeardOn(Channel::Position), SizeIs(1));

    bob.Say(Playing, &theirs());
    Step(A_MOMENT);
    battle.CompleteLevelForLocal();
    // This is from the lost connection. No result follows the local finish, because Bob is back in
    // play and awaited.
    EXPECT_THAT(News(), ElementsAre("opponent left"));
    Step(2);
    bob.FinishFrom(203, mine().TimeStart, 2);
    EXPECT_THAT(News(), ElementsAre("opponent finished", "result"));
}

TEST_F(CourseFlowTest, ASilentOpponentIsGivenUpAndTheirLateFinishChangesNothing) {
    Play();
    battle.CompleteLevelForLocal();
    // The opponent has the 10 seconds of the cut and then the grace time. News adds 0.15, so the
    // first look is 0.85 seconds before the limit, and the next step passes it.
    Step(10 + BattleManager::RESULT_GRACE_TIME - 1);
    EXPECT_THAT(News(), IsEmpty());
    Step(1);
    EXPECT_THAT(News(), ElementsAre("opponent left", "result"));

    battle.StartNextLevel();
    StartCourse();
    // A finish for the first course that arrives during the second must not cut the time of the
    // course being played.
    bob.FinishFrom(203, battle.Session->Local()->Levels[0].TimeStart, 9);
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_FALSE(mine().IsTimeDecreased);
    EXPECT_FLOAT_EQ(battle.Session->Opponent()->Levels[0].TimePlayed(), 90) << "the charge for leaving stands";
}

TEST_F(CourseFlowTest, APositionFromBeforeTheLastShotIsIgnored) {
    Play();
    // Sends a message with a chosen creation time and returns the x at which the manager then has
    // the opponent.
    const auto say = [this](auto message, std::int64_t created) {
        message.Created = created;
        bob.Say(message);
        Step(A_MOMENT);
        return battle.Session->Opponent()->LastPosition.x;
    };
    EXPECT_EQ(say(BattleShootMessage({1, 0, 0}, {2, 0, 0}), 200), 1);
    // Made at 100, before the shot at 200, so x stays 1. The next one, made at 200 like the shot,
    // is accepted and gives 3.
    EXPECT_EQ(say(BattlePositionMessage({2, 0, 0}), 100), 1);
    EXPECT_EQ(say(BattlePositionMessage({3, 0, 0}), 200), 3);
    EXPECT_EQ(theirs().HitsUsed, 1);
}

}  // namespace
}  // namespace Golf::Battle
