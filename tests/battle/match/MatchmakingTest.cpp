/*
 * Plays the steps that lead up to the first course: two clients meet through the matchmaker, one
 * answers the other's clock request, both propose courses, and a session begins once both
 * proposals are in. The manager under test is battle, while bob is a second client whose messages
 * each test writes itself, so it decides what arrives and when. Step moves time on and gives those
 * messages the chance to arrive.
 */
#include "battle/match/BattleManagerTest.h"
#include "battle/match/LevelAgreement.h"
#include "battle/records/BattleRandom.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using MatchmakingTest = BattleManagerTest;

TEST_F(MatchmakingTest, PlayersMeetAndSetTheirClocksInEveryMatch) {
    for (int match = 1; match <= 2; ++match) {
        Meet();
        EXPECT_EQ(battle.OpponentPlayer->Nickname(), "Bob");
        ASSERT_THAT(bob.HeardOn(Channel::TimeSync), SizeIs(match));

        const std::int64_t asked = bob.HeardOn(Channel::TimeSync).back()["RequestTime"].AsInt64();
        // The answer lies 5000 ms ahead of the midpoint between asking and now, and this side
        // moves by half of that: 2500 in the first match and 5000 in the second. Shifts are not
        // added up, or the second would read 7500.
        bob.Say(BattleTimeSyncMessage(asked, (asked + Clock::UnixMilliseconds()) / 2 + 5000 * match));
        Step(A_MOMENT);
        EXPECT_NEAR(BattleManager::TimeShift(), 2500 * match, 20);
    }
    bob.Say(BattleTimeSyncMessage(77));
    Step(A_MOMENT);
    const Json answer = bob.HeardOn(Channel::TimeSync).back();
    EXPECT_EQ(answer["RequestTime"], 77);
    EXPECT_NEAR(answer["ResponceTime"].AsInt64(), Clock::UnixMilliseconds(), 200);
}

TEST_F(MatchmakingTest, TheLowerIdsProposalIsPlayed) {
    MeetAndAgree();
    EXPECT_THAT(Courses(), ElementsAre(203, 201, 205));
    EXPECT_EQ(BattleRandom::Next(), 0.25f);

    const BattleLevelSyncMessage five(5, {204, 205, 206}, {0.5f});
    const BattleLevelSyncMessage nine(9, {202, 201, 203}, {0.9f});
    EXPECT_EQ(LevelAgreement::Choose(five, nine, arena).Levels, five.Levels);
    EXPECT_EQ(LevelAgreement::Choose(nine, five, arena).RandomList, five.RandomList);
    EXPECT_THAT(LevelAgreement::Choose(nine, nine, arena).Levels, ElementsAre(201, 202, 203));
    // The largest 32-bit id gives way to any lower one, so this proposal cannot beat the other
    // side's by id.
    EXPECT_EQ(LevelAgreement::GetRandomLevels({.LevelsCount = 7}).RandomId, 2147483647);
}

TEST_F(MatchmakingTest, ANewSearchForgetsTheLastMatchAndItsProposals) {
    Meet();
    battle.SendLevelSyncMessage();
    Meet();
    // Bob's courses come in before this side has proposed in the new match. Had the old proposal
    // outlived the search, the two would make a session here.
    bob.Say(BattleLevelSyncMessage(0, {203, 201, 205}));
    Step(A_MOMENT);
    EXPECT_FALSE(battle.Session) << "Bob has not seen the old proposal";
    battle.SendLevelSyncMessage();
    ASSERT_TRUE(battle.Session);
    EXPECT_EQ(battle.Session->MatchID, bob.matchId);
}

TEST_F(MatchmakingTest, AnOpponentWhoLeavesBeforeTheAgreementIsForgotten) {
    Meet();
    std::string leaver;
    battle.OnPlayerLeave.Add([&](const std::string& id) { leaver = id; });
    bob.client->LeaveMatch();
    // No session exists yet, so the departure is told through OnPlayerLeave alone and not as
    // battle news.
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_EQ(leaver, bob.client->SelfInfo()->UserId);
    EXPECT_FALSE(battle.OpponentPlayer);
}

TEST_F(MatchmakingTest, TheBotComesUnderAnInventedNameAndGoesWithTheMatch) {
    battle.FindMatch(arena);
    battle.ConnectBot();
    Step(A_MATCHMAKER_ROUND + A_MOMENT);
    ASSERT_TRUE(battle.IsBotConnected());
    EXPECT_THAT(battle.OpponentPlayer->Nickname(), MatchesRegex("Guest#[A-Za-z0-9]{6}|[A-Z][a-z]+ [A-Z][a-z]+"));
    EXPECT_THAT(battle.OpponentPlayer->AvatarUrl(), AnyOf("fox", "owl"));

    battle.SendLevelSyncMessage();
    Step(A_MOMENT);
    battle.BattleArenaLoaded();
    Step(A_MOMENT);
    EXPECT_TRUE(battle.IsAllPlayersReady());

    battle.EndMatch();
    EXPECT_FALSE(battle.IsBotConnected());
    Meet();
    EXPECT_EQ(battle.OpponentPlayer->Nickname(), "Bob");
}

TEST_F(MatchmakingTest, AvatarsAreFoundByIdInAnyCaseAndByClampedIndex) {
    EXPECT_EQ(battle.GetAvatarTexture("OWL").name(), "avatars/owl");
    EXPECT_FALSE(battle.GetAvatarTexture(""));
    EXPECT_EQ(battle.GetAvatarIndex("../owl"), -1);
    EXPECT_EQ(battle.GetAvatarID(9), "owl");
}

}  // namespace
}  // namespace Golf::Battle
