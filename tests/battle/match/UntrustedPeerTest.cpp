/*
 * Sends the battle manager messages that are malformed, impossible, late or from the wrong player,
 * and checks that the battle stays as it was. A record from the opponent is checked against the
 * course, the shared start and this side's clock before it changes anything, and the first finish
 * or charge for a course then stands. Clock answers and course proposals count only at their own
 * stage of the match. Many tests end with an honest message that must still work, which shows that
 * the refusals above it did no harm.
 */
#include "battle/match/BattleManagerTest.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using UntrustedPeerTest = BattleManagerTest;

TEST_F(UntrustedPeerTest, UnusableMessagesChangeNothing) {
    Play();
    // The whole session is compared as text, so a change to any field that the text holds is
    // caught, not only to the ones a message names.
    const std::string before = battle.Session->ToString();
    // Each entry is a channel number and the raw text sent on it. Some texts are not JSON, others
    // are well formed but out of range: 7 and -1 lie outside channels 0 to 6, and emoji 0 and 11
    // lie on either side of the accepted ones. A force of 3e38 by 3e38 has parts that each fit a
    // float, but its length, about 4.2e38, does not. The course proposal has a low id that would
    // win an agreement, had the courses not been settled already.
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
    // A proper message still gets through, so the silence above comes from refusing those texts
    // and not from a dead connection.
    bob.Say(BattleChatMessage(Emoji::Cool));
    EXPECT_THAT(News(), ElementsAre("Cool"));
}

// Both phones know the course, and both start it together, so a record is held to what the course and this side's
// clock allow.
TEST_F(UntrustedPeerTest, ImpossibleRecordsAreRefusedAndTheBattleGoesOn) {
    Play();
    // Ten seconds must pass first, or the honest finish nine seconds after the start would itself
    // lie in the future.
    Step(10);
    const std::int64_t start = mine().TimeStart;
    const std::int64_t now = BattleClock::NowTimestamp();
    // The record that every lie starts from. It stands at the edge of what is allowed, with all
    // the coins the course holds. HitsUsed may be above HitsTotal, as 9 of 5 is accepted at the
    // end of the test.
    const BattleLevelSave honest{.LevelNum = 203,
                                 .HitsUsed = 9,
                                 .HitsTotal = 5,
                                 .CoinsCollected = MOST_COINS,
                                 .TimeStart = start,
                                 .TimeEnd = start + 9'000,
                                 .TimeLimit = 90,
                                 .IsCompleted = true};
    // One altered record with the way to send it. Those marked isOnlyAsAFinish are wrong only when
    // they claim a finish, so they are not sent as Playing.
    struct Lie {
        const char* what;
        BattleLevelData record;
        bool isOnlyAsAFinish = false;
        std::int64_t created = 0;  // of the Finished; its finish when 0
    };
    // Changes a copy of the honest record, so that what is refused is the one change and not
    // something else in it. The coin count, for example, goes a single coin over MOST_COINS.
    const auto lie = [&](const char* what, auto change, bool isOnlyAsAFinish = false, std::int64_t created = 0) {
        BattleLevelData record(honest);
        change(record);
        return Lie{what, record, isOnlyAsAFinish, created};
    };
    // The quickest finish allowed, in milliseconds after the start. The case that uses it ends one
    // millisecond sooner.
    const std::int64_t floor = BattleTimeExtensions::ToMilliseconds(FASTEST_FINISH);
    const Lie lies[] = {
        lie("a coin more than the course holds", [](auto& record) { ++record.CoinsCollected; }),
        lie("ten thousand coins", [](auto& record) { record.CoinsCollected = 10'000; }),
        lie("more hits than the course gives", [](auto& record) { record.HitsTotal = 6; }),
        lie("a longer limit", [](auto& record) { record.TimeLimit = 101; }),
        lie("no limit", [](auto& record) { record.TimeLimit = 0; }),
        lie("a limit below the finish cut", [](auto& record) { record.TimeLimit = 9.9f; }),
        lie("a finish before the start", [&](auto& record) { record.TimeEnd = record.TimeStart - 1; }),
        lie("a finish without a start", [](auto& record) { record.TimeStart = 0; }),
        lie("a finish long after the limit", [&](auto& record) { record.TimeEnd = start + 101'000; }),
        lie("a finish in a millisecond", [&](auto& record) { record.TimeEnd = start + 1; }),
        lie("a finish quicker than a ball", [&](auto& record) { record.TimeEnd = start + floor - 1; }),
        lie("a finish that is yet to come", [&](auto& record) { record.TimeEnd = now + 60'000; }),
        lie("a start in 1970", [](auto& record) { record.TimeStart = 1'000; }),
        lie("a start before this side's", [&](auto& record) { record.TimeStart = start - 4'000; }),
        lie("a start after this side's", [&](auto& record) { record.TimeStart = start + 4'000; }),
        lie("a start in the year 5138 and no finish",
            [](auto& record) {
                record = BattleLevelData({.LevelNum = 203, .TimeStart = 100'000'000'000'000, .TimeLimit = 90});
            }),
        lie("a course outside the battle", [](auto& record) { record.LevelNum = 206; }),
        lie(
            "a finish that is not complete", [](auto& record) { record.IsCompleted = false; }, true),
        lie(
            "a finish stamped before it", [](auto&) {}, true, start + 1'000),
        lie(
            "a finish stamped in the future", [](auto&) {}, true, now + 60'000),
        lie(
            "no record at all", [](auto& record) { record = BattleLevelData(); }, true),
    };
    int refused = 0;
    for (const Lie& said : lies) {
        for (const PlayerState state : {Playing, Finished}) {
            if (said.isOnlyAsAFinish && state != Finished) continue;
            // The message is stamped with the finish time unless the lie gives its own, since a
            // Finished has to agree with the finish it reports.
            BattleStateMessage message(state, &said.record, said.created ? said.created : said.record.TimeEnd);
            bob.Say(message);
            ++refused;
            EXPECT_THAT(News(), IsEmpty()) << said.what;
            EXPECT_EQ(battle.OpponentPlayer->State, Ready) << said.what;
            EXPECT_EQ(theirs().CoinsCollected, 0) << said.what;
            EXPECT_FALSE(theirs().IsCompleted) << said.what;
            // The count runs over all the lies, so each message must add exactly one line. A
            // second line, or a refusal made for another reason, fails here.
            EXPECT_EQ(log.Count("On Message: Impossible record"), refused) << said.what;
        }
    }

    // The unchanged record is accepted after all those refusals: 9000 ms from start to end are 9 s
    // played.
    const BattleLevelData truth(honest);
    bob.Say(BattleStateMessage(Finished, &truth, truth.TimeEnd));
    EXPECT_THAT(News(), ElementsAre("opponent finished"));
    EXPECT_EQ(theirs().CoinsCollected, MOST_COINS);
    EXPECT_FLOAT_EQ(theirs().TimePlayed(), 9);
}

// A record that comes after the course is settled changes nothing of it: neither a finish nor a charge for leaving.
TEST_F(UntrustedPeerTest, TheFirstFinishOfACourseStands) {
    Play();
    Step(10);
    const std::int64_t start = mine().TimeStart;
    // Builds a record of 203 from the shared start: record(9) ends 9000 ms after it. Without
    // completion the end stays 0.
    const auto record = [&](int seconds, bool isCompleted = true) {
        return BattleLevelData({.LevelNum = 203,
                                .TimeStart = start,
                                .TimeEnd = isCompleted ? start + seconds * 1000 : 0,
                                .TimeLimit = 90,
                                .IsCompleted = isCompleted});
    };
    const BattleLevelData first = record(9);
    bob.Say(BattleStateMessage(Finished, &first, first.TimeEnd));
    ASSERT_THAT(News(), ElementsAre("opponent finished"));

    // A quicker finish, a step back to Playing with and without an end, and a return to Ready.
    // Each would improve or undo the 9 s if the last message won.
    const std::pair<PlayerState, BattleLevelData> later[] = {
        {Finished, record(2)}, {Playing, record(2)}, {Playing, record(0, false)}, {Ready, record(2)}};
    for (const auto& [state, said] : later) {
        bob.Say(BattleStateMessage(state, &said, said.TimeEnd));
        EXPECT_THAT(News(), IsEmpty()) << ToString(state);
        EXPECT_FLOAT_EQ(theirs().TimePlayed(), 9) << ToString(state);
        EXPECT_EQ(battle.OpponentPlayer->State, Finished) << ToString(state);
    }
    EXPECT_EQ(log.Count("is settled, record dropped"), std::size(later));
    bob.Say(BattleStateMessage(Finished, &first, first.TimeEnd));
    EXPECT_THAT(News(), IsEmpty()) << "the same finish again tells nothing new";

    // Said on the next course, the last one's finish is of another course.
    battle.CompleteLevelForLocal();
    ASSERT_THAT(News(), ElementsAre("result"));
    battle.StartNextLevel();
    StartCourse();
    // This names 203 and its start while 201 is being played. It must neither replace the 9 s
    // stored for the first course nor mark the second as finished.
    const BattleLevelData quicker = record(2);
    bob.Say(BattleStateMessage(Finished, &quicker, quicker.TimeEnd));
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_FLOAT_EQ(battle.Session->Opponent()->Levels[0].TimePlayed(), 9);
    EXPECT_EQ(battle.OpponentPlayer->State, Ready) << "loaded the next course";
}

TEST_F(UntrustedPeerTest, TheChargeForLeavingACourseStands) {
    Play();
    bob.client->Disconnect();
    EXPECT_THAT(News(), ElementsAre("opponent left"));
    // With Bob charged for leaving, the course needs only this side's finish to have a result.
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), ElementsAre("result"));

    bob.Connect();
    Step(A_MOMENT);
    bob.client->JoinMatch(bob.matchId);
    Step(3);
    // Makes sure that Bob is really back and has been told this side's state; otherwise the
    // silence after his finish would prove nothing.
    ASSERT_THAT(bob.HeardStates(), Contains(Finished)) << "back in the match";
    bob.FinishFrom(203, mine().TimeStart, 2);
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_TRUE(log.Has("is settled, record dropped"));
    // He is charged the whole limit of 90 s, and his late finish of 2 s does not bring that down.
    EXPECT_FLOAT_EQ(theirs().TimePlayed(), 90);
}

// While both are in the match, whoever names another course is not where they say: only a rejoin can find that.
TEST_F(UntrustedPeerTest, ARecordOfAnotherCourseIsDroppedAndTheBattleGoesOn) {
    Play();
    const BattleLevelData later({.LevelNum = 205, .TimeLimit = 90});
    const BattleLevelData next({.LevelNum = 201, .TimeLimit = 90});
    // With no rejoin under way these claims are only dropped. The same Playing on 201 would end
    // the battle if it came as the answer after a lost line.
    const std::pair<PlayerState, const BattleLevelData*> claims[] = {
        {Playing, &later}, {Playing, &next}, {Ready, &later}, {Ready, &next}};
    for (const auto& [state, record] : claims) {
        bob.Say(state, record);
        EXPECT_THAT(News(), IsEmpty()) << ToString(state) << " " << record->LevelNum;
        EXPECT_EQ(battle.OpponentPlayer->State, Ready);
    }
    EXPECT_EQ(log.Count("dropped, this player is on level 203"), std::size(claims));

    Step(2);
    bob.Finish(203, 2);
    battle.CompleteLevelForLocal();
    EXPECT_THAT(News(), ElementsAre("opponent finished", "result"));
    // Once 203 has its result, a Ready on 201 is the expected next step, and it passes without
    // news.
    bob.Say(Ready, &next);
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_EQ(battle.OpponentPlayer->State, Ready) << "has loaded the next course while this player reads the result";
}

// The clock decides who is left with time, and when a stored battle has expired, so it is set once a match.
TEST_F(UntrustedPeerTest, OnlyTheFirstAnswerToTheClockRequestBeforeTheCoursesSetsTheClock) {
    Meet();
    ASSERT_THAT(bob.HeardOn(Channel::TimeSync), SizeIs(1));
    const std::int64_t asked = bob.HeardOn(Channel::TimeSync).back()["RequestTime"].AsInt64();
    // Answers the first request with a clock that is the given number of milliseconds ahead of the
    // midpoint between asking and now. Half of that becomes the shift, so 4000 gives about 2000.
    const auto answer = [&](std::int64_t ahead) {
        bob.Say(BattleTimeSyncMessage(asked, (asked + Clock::UnixMilliseconds()) / 2 + ahead));
        Step(A_MOMENT);
    };
    answer(4'000);
    const std::int64_t shift = BattleManager::TimeShift();
    ASSERT_NEAR(shift, 2'000, 20);

    // Ten minutes ahead would move the clock by five, but the request has already had its answer.
    answer(600'000);
    EXPECT_EQ(BattleManager::TimeShift(), shift) << "a second answer to the request";
    battle.SendLevelSyncMessage();
    // Bob's proposal completes the agreement, and the session it makes closes the clock to further
    // answers.
    bob.Say(BattleLevelSyncMessage(-1, {203, 201, 205}, {0.25f}));
    Step(A_MOMENT);
    ASSERT_TRUE(battle.Session);
    answer(600'000);
    EXPECT_EQ(BattleManager::TimeShift(), shift) << "an answer once the courses are agreed";
    EXPECT_EQ(log.Count("TimeSync answer dropped"), 2);
    EXPECT_FALSE(battle.Session->IsExpired());
}

// Before the first answer, the agreed courses already hold the clock.
TEST_F(UntrustedPeerTest, AnAnswerToTheClockRequestAfterTheCoursesIsDropped) {
    MeetAndAgree();
    const std::int64_t asked = bob.HeardOn(Channel::TimeSync).back()["RequestTime"].AsInt64();
    bob.Say(BattleTimeSyncMessage(asked, (asked + Clock::UnixMilliseconds()) / 2 + 600'000));
    Step(A_MOMENT);
    // No answer came before the courses were agreed, so the shift is still 0 and this late one
    // leaves it so.
    EXPECT_EQ(BattleManager::TimeShift(), 0);
    EXPECT_FALSE(battle.Session->IsExpired());
}

TEST_F(UntrustedPeerTest, CoursesThatCannotBePlayedAreNotAgreedTo) {
    Meet();
    battle.SendLevelSyncMessage();
    // Refused are an empty list, courses 999 and 1, far too many courses, and a random number far
    // below zero. Round brackets matter in std::vector(200, 201), which makes 200 entries of 201;
    // braces would make a list of two.
    for (const auto& proposal : {
             BattleLevelSyncMessage(0, {}),
             BattleLevelSyncMessage(0, {201, 202, 999}),
             BattleLevelSyncMessage(0, {201, 202, 1}),
             BattleLevelSyncMessage(0, std::vector(200, 201)),
             BattleLevelSyncMessage(0, {201, 202, 203}, {-1e30f}),
         }) {
        bob.Say(proposal);
        Step(A_MOMENT);
        // This side has already proposed, so one acceptable list from Bob would be enough to make
        // a session.
        EXPECT_FALSE(battle.Session) << proposal.ToJson();
    }
}

TEST_F(UntrustedPeerTest, AThirdPlayerInTheMatchCountsForNothing) {
    Play();
    Testing::Rival eve("Eve");
    Step(A_MOMENT);
    eve.client->JoinMatch(bob.matchId);
    Step(A_MOMENT);
    // Eve has to be in the match for the rest to mean something: from outside it her messages
    // would not arrive at all.
    ASSERT_THAT(battle.client->Players(), SizeIs(3));

    eve.Finish(203, 1);
    eve.Say(BattleChatMessage(Emoji::Silly));
    eve.client->LeaveMatch();
    // Her finish, her emoji and her leaving are each something that would make news if it came
    // from Bob.
    EXPECT_THAT(News(), IsEmpty());
    EXPECT_EQ(battle.OpponentPlayer->Nickname(), "Bob");
}

}  // namespace
}  // namespace Golf::Battle
