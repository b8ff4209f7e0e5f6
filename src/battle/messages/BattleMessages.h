#pragma once

#include "battle/messages/Emoji.h"
#include "battle/messages/PlayerState.h"
#include "battle/records/BattleClock.h"
#include "battle/records/BattleLevelData.h"
#include "battle/records/BattleResult.h"

// What two players say to each other inside a match. A message travels as its JSON text, under its channel's number.
namespace Golf::Battle {

enum class MessageChannel { PlayerState, Shoot, Position, Chat, Result, LevelsSync, TimeSync };

struct BattleMessage {
    MessageChannel Channel;
    std::int64_t Created = BattleClock::NowTimestamp();

    virtual ~BattleMessage() = default;
    virtual std::string ToJson() const = 0;
    // The other side may send anything. False for values that no honest game sends, which are not safe to use.
    virtual bool IsSound() const;

protected:
    explicit BattleMessage(MessageChannel channel) : Channel(channel) {}
};

struct BattleStateMessage final : BattleMessage {
    // A time above zero is when the state was reached.
    explicit BattleStateMessage(PlayerState state = {}, const BattleLevelData* data = nullptr, std::int64_t time = 0);

    PlayerState State;
    BattleLevelData Data;  // all zero when there is none
    JSON_FIELDS(Channel, Created, State, Data)

    bool IsReady() const { return State >= PlayerState::Ready; }
    bool IsFinished() const { return State == PlayerState::Finished; }
    std::string ToJson() const override;
    bool IsSound() const override;
};

struct BattlePositionMessage : BattleMessage {
    explicit BattlePositionMessage(Vec3 position = Vec3(0))
        : BattleMessage(MessageChannel::Position), Position(position) {}

    Vec3 Position;
    JSON_FIELDS(Channel, Created, Position)

    std::string ToJson() const override;
    bool IsSound() const override;
};

struct BattleShootMessage final : BattlePositionMessage {
    explicit BattleShootMessage(Vec3 position = Vec3(0), Vec3 force = Vec3(0));

    Vec3 Force;
    JSON_FIELDS(Channel, Created, Position, Force)

    std::string ToJson() const override;
    bool IsSound() const override;
};

struct BattleChatMessage final : BattleMessage {
    explicit BattleChatMessage(Emoji emoji = {}) : BattleMessage(MessageChannel::Chat), EmojiId(emoji) {}

    Emoji EmojiId;
    JSON_FIELDS(Channel, Created, EmojiId)

    std::string ToJson() const override;
    bool IsSound() const override;
};

struct BattleResultMessage final : BattleMessage {
    explicit BattleResultMessage(BattleResult result = {}) : BattleMessage(MessageChannel::Result), Result(result) {}

    BattleResult Result;
    JSON_FIELDS(Channel, Created, Result)

    std::string ToJson() const override;
};

// A proposal of what to play.
struct BattleLevelSyncMessage final : BattleMessage {
    explicit BattleLevelSyncMessage(int randomId = 0, std::vector<int> levels = {}, std::vector<float> randomList = {});

    int RandomId;  // the lower one's proposal is played
    std::vector<float> RandomList;
    std::vector<int> Levels;
    JSON_FIELDS(Channel, Created, RandomId, RandomList, Levels)

    std::string ToJson() const override;
    bool IsSound() const override;
};

// A question for the time, or its answer. Both times are of the phones' own clocks, without their shifts.
struct BattleTimeSyncMessage final : BattleMessage {
    explicit BattleTimeSyncMessage(std::int64_t requestTime = 0, std::int64_t responceTime = 0)
        : BattleMessage(MessageChannel::TimeSync), RequestTime(requestTime), ResponceTime(responceTime) {}

    std::int64_t RequestTime;
    std::int64_t ResponceTime;
    JSON_FIELDS(Channel, Created, RequestTime, ResponceTime)

    bool Request() const { return RequestTime > 0 && ResponceTime == 0; }
    // Half the way to the other's clock: the other side comes the other half.
    std::int64_t CalculateTimeShift(std::int64_t receiveTime) const;
    std::string ToJson() const override;
    bool IsSound() const override;
};

}  // namespace Golf::Battle
