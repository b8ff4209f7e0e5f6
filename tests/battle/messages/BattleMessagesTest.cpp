/*
 * Pins the JSON text of each battle message and the arithmetic that turns a clock answer into a
 * shift. A failure in the first test means that the text sent to other players has changed.
 */
#include "battle/messages/BattleMessages.h"

#include "support/EngineTest.h"

namespace Golf::Battle {
namespace {

using BattleMessagesTest = Testing::EngineTest;

// Other versions of the game read these texts.
TEST_F(BattleMessagesTest, KeepTheirWireForm) {
    // Sets the battle clock to 7, which is what messages that stamp themselves show as Created.
    // The state message is given 5 instead.
    BattleClock::SetTimeShift(7 - Clock::UnixMilliseconds());
    const auto expect = [](const BattleMessage& message, const char* text) {
        // Parsing and writing the expected text again removes its line breaks and spaces.
        EXPECT_EQ(message.ToJson(), Json::Parse(text).Dump());
    };
    // A missing record is sent as a full blank one, not as null.
    expect(BattleStateMessage(PlayerState::Ready, nullptr, 5),
           R"({"Channel":0,"Created":5,"State":2,"Data":{"LevelNum":0,"HitsUsed":0,"HitsTotal":0,"CoinsCollected":0,
           "CoinsTotal":0,"TimeStart":0,"TimeEnd":0,"TimeLimit":0.0,"IsCompleted":false,"IsTimeDecreased":false,
           "IsTimeUp":false}})");
    expect(BattleShootMessage({1, 2, 3}, {4, 0, 0.5f}),
           R"({"Channel":1,"Created":7,"Position":{"x":1.0,"y":2.0,"z":3.0},"Force":{"x":4.0,"y":0.0,"z":0.5}})");
    expect(BattlePositionMessage({1, 2, 3}), R"({"Channel":2,"Created":7,"Position":{"x":1.0,"y":2.0,"z":3.0}})");
    expect(BattleChatMessage(Emoji::Silly), R"({"Channel":3,"Created":7,"EmojiId":10})");
    expect(BattleResultMessage({1.5f}), R"({"Channel":4,"Created":7,"Result":{"TotalTime":1.5}})");
    expect(BattleLevelSyncMessage(9, {201, 202}, {0.5f}),
           R"({"Channel":5,"Created":7,"RandomId":9,"RandomList":[0.5],"Levels":[201,202]})");
    expect(BattleTimeSyncMessage(1, 2), R"({"Channel":6,"Created":7,"RequestTime":1,"ResponceTime":2})");
}

TEST_F(BattleMessagesTest, TimeShiftGoesHalfWayAndAllowsForTheDelay) {
    // The midpoint of asking and receiving is 1'000'100, the answer is 400 ahead of it, and half
    // of that is 200.
    EXPECT_EQ(BattleTimeSyncMessage(1'000'000, 1'000'500).CalculateTimeShift(1'000'200), 200);
    EXPECT_EQ(BattleTimeSyncMessage(1'000'000, 995'100).CalculateTimeShift(1'000'200), -2500);
    // Half of -1 is rounded to 0.
    EXPECT_EQ(BattleTimeSyncMessage(1'000'000, 999'999).CalculateTimeShift(1'000'000), 0);
}

}  // namespace
}  // namespace Golf::Battle
