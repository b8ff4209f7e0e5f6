#include "battle/match/BattleManagerTest.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using UntrustedPeerTest = BattleManagerTest;

TEST_F(UntrustedPeerTest, UnusableMessagesChangeNothing) {
    Play();
    const std::string before = battle.Session->ToString();
    const std::pair<int, const char*> messages[] = {
        {0, ""},
        {0, R"({"State":4)"},
        {0, "[4]"},
        {0, R"({"State":99})"},
        {0, R"({"State":-1})"},
        {0, R"({"State":4,"Created":9223372036854775807})"},
        {0, R"({"State":4,"Data":{"LevelNum":203,"TimeLimit":-5}})"},
        {0, R"({"State":4,"Data":{"LevelNum":203,"CoinsCollected":2147483647}})"},
        {0, R"({"State":4,"Data":{"LevelNum":203,"TimeStart":-9223372036854775807}})"},
        {1, R"({"Force":{"x":1e999}})"},
        {1, R"({"Force":{"x":3e38,"y":3e38}})"},
        {1, R"({"Position":{"x":NaN}})"},
        {2, R"({"Position":{"x":1e30}})"},
        {2, R"({"Position":"here"})"},
        {3, R"({"EmojiId":0})"},
        {3, R"({"EmojiId":11})"},
        {3, R"({"EmojiId":-1})"},
        {5, R"({"RandomId":-9,"Levels":[204,205,206]})"},
        {6, R"({"RequestTime":1,"ResponceTime":99999999999999})"},
        {7, "{}"},
        {-1, "{}"},
    };
    for (const auto& [channel, text] : messages) {
        bob.Say(Channel(channel), text);
        EXPECT_THAT(News(), IsEmpty()) << text;
        EXPECT_EQ(battle.Session->ToString(), before) << text;
        EXPECT_EQ(battle.OpponentPlayer->State, Ready) << text;
        EXPECT_EQ(BattleManager::TimeShift(), 0) << text;
    }
    bob.Say(BattleChatMessage(Emoji::Cool));
    EXPECT_THAT(News(), ElementsAre("Cool"));
}

// Both phones know the course, so a record is held to what it allows.
TEST_F(UntrustedPeerTest, ImpossibleRecordsAreRefusedAndTheBattleGoesOn) {
    Play();
    const std::int64_t now = BattleClock::NowTimestamp();
    const BattleLevelSave honest{.LevelNum = 203,
                                 .HitsUsed = 9,
                                 .HitsTotal = 5,
                                 .CoinsCollected = MOST_COINS,
                                 .TimeStart = now - 20'000,
                                 .TimeEnd = now,
                                 .TimeLimit = 90,
                                 .IsCompleted = true};
    const auto lie = [&](const char* what, auto change) {
        BattleLevelData record(honest);
        change(record);
        return std::pair(what, record);
    };
    const std::pair<const char*, BattleLevelData> lies[] = {
        lie("a coin more than the course holds", [](auto& record) { ++record.CoinsCollected; }),
        lie("ten thousand coins", [](auto& record) { record.CoinsCollected = 10'000; }),
        lie("more hits than the course gives", [](auto& record) { record.HitsTotal = 6; }),
        lie("a longer limit", [](auto& record) { record.TimeLimit = 101; }),
        lie("a finish before the start", [&](auto& record) { record.TimeEnd = record.TimeStart - 1; }),
        lie("a finish without a start", [](auto& record) { record.TimeStart = 0; }),
        lie("a finish long after the limit", [&](auto& record) { record.TimeStart = now - 200'000; }),
        lie("a course outside the battle", [](auto& record) { record.LevelNum = 206; }),
    };
    for (const auto& [what, record] : lies) {
        for (const PlayerState state : {Playing, Finished}) {
            bob.Say(state, &record);
            EXPECT_THAT(News(), IsEmpty()) << what;
            EXPECT_EQ(battle.OpponentPlayer->State, Ready) << what;
            EXPECT_EQ(theirs().CoinsCollected, 0) << what;
        }
    }
    EXPECT_EQ(log.Count("On Message: Impossible record"), 2 * std::size(lies));

    const BattleLevelData truth(honest);
    bob.Say(Finished, &truth);
    EXPECT_THAT(News(), ElementsAre("opponent finished"));
    EXPECT_EQ(theirs().CoinsCollected, MOST_COINS);
}

// The opponent has gone on without this player, who had dropped out of their sight.
TEST_F(UntrustedPeerTest, ARecordOfALaterCourseEndsTheBattleUnpaid) {
    Play();
    const BattleLevelData next({.LevelNum = 205, .TimeLimit = 90});
    bob.Say(Playing, &next);
    EXPECT_THAT(News(), ElementsAre("ended: Opponent is playing next level"));

    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), Not(Contains("result"))) << "a lost battle pays nothing";
}

TEST_F(UntrustedPeerTest, CoursesThatCannotBePlayedAreNotAgreedTo) {
    Meet();
    battle.SendLevelSyncMessage();
    for (const auto& proposal : {
             BattleLevelSyncMessage(0, {}),
             BattleLevelSyncMessage(0, {201, 202, 999}),
             BattleLevelSyncMessage(0, {201, 202, 1}),
             BattleLevelSyncMessage(0, std::vector(200, 201)),
             BattleLevelSyncMessage(0, {201, 202, 203}, {-1e30f}),
         }) {
        bob.Say(proposal);
        Step(A_MOMENT);
        EXPECT_FALSE(battle.Session) << proposal.ToJson();
    }
}

TEST_F(UntrustedPeerTest, AThirdPlayerInTheMatchCountsForNothing) {
    Play();
    Testing::Rival eve("Eve");
    Step(A_MOMENT);
    eve.client->JoinMatch(bob.matchId);
    Step(A_MOMENT);
    ASSERT_THAT(battle.client->Players(), SizeIs(3));

    eve.Finish(203, 1);
    eve.Say(BattleChatMessage(Emoji::Silly));
    eve.client->LeaveMatch();
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_EQ(battle.OpponentPlayer->Nickname(), "Bob");
}

}  // namespace
}  // namespace Golf::Battle
