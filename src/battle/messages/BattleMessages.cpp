/*
 * Builds the match messages, turns them into JSON text and checks the values of received ones. The
 * IsSound overrides start with the check of their base, which covers at least the creation time,
 * and then add limits for their own fields. CalculateTimeShift works out a clock correction from a
 * question and its answer.
 */
#include "battle/messages/BattleMessages.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Golf::Battle {
namespace {

// Far beyond any real value, and far below those that overflow a sum or upset the physics.
constexpr std::int64_t LATEST_TIME = 100'000'000'000'000;
constexpr int LARGEST_COUNT = 10'000;
constexpr float LONGEST_LIMIT = 24 * 60 * 60;
constexpr float FARTHEST_POSITION = 1000;
constexpr float STRONGEST_FORCE = 200;

bool IsTime(std::int64_t time) {
    return time >= 0 && time <= LATEST_TIME;
}

bool IsCount(int count) {
    return count >= 0 && count <= LARGEST_COUNT;
}

bool IsSoundRecord(const BattleLevelData& level) {
    const std::array counts{level.HitsUsed, level.HitsTotal, level.CoinsCollected, level.CoinsTotal};
    return std::ranges::all_of(counts, IsCount) && IsTime(level.TimeStart) && IsTime(level.TimeEnd) &&
           level.TimeLimit >= 0 && level.TimeLimit <= LONGEST_LIMIT;
}

std::int64_t Half(std::int64_t milliseconds) {
    // The cast drops the fraction towards zero: 7 gives 3 and -7 gives -3.
    return static_cast<std::int64_t>(static_cast<float>(milliseconds) * 0.5f);
}

// The type is deduced from the caller's *this, so each override hands over its own struct and not
// the abstract base.
template <class Message>
std::string TextOf(const Message& message) {
    return Engine::ToJson(message).Dump();
}

}  // namespace

bool BattleMessage::IsSound() const {
    return IsTime(Created);
}

BattleStateMessage::BattleStateMessage(PlayerState state, const BattleLevelData* data, std::int64_t time)
    : BattleMessage(MessageChannel::PlayerState), State(state), Data(data ? *data : BattleLevelData()) {
    // For zero or less, Created keeps the moment of construction.
    if (time > 0) Created = time;
}

std::string BattleStateMessage::ToJson() const {
    return TextOf(*this);
}

bool BattleStateMessage::IsSound() const {
    // The enum may hold any number after parsing, so both ends are checked: -2 to 4 pass, -3 and 5
    // don't.
    return BattleMessage::IsSound() && State >= PlayerState::LeftGame && State <= PlayerState::Finished &&
           IsSoundRecord(Data);
}

std::string BattlePositionMessage::ToJson() const {
    return TextOf(*this);
}

bool BattlePositionMessage::IsSound() const {
    // A NaN coordinate fails too, because its length is NaN and the comparison is then false.
    return BattleMessage::IsSound() && glm::length(Position) <= FARTHEST_POSITION;
}

BattleShootMessage::BattleShootMessage(Vec3 position, Vec3 force) : BattlePositionMessage(position), Force(force) {
    // The base constructor has already set Position as the channel, under which a shot would be
    // taken for a mere position.
    Channel = MessageChannel::Shoot;
}

std::string BattleShootMessage::ToJson() const {
    return TextOf(*this);
}

bool BattleShootMessage::IsSound() const {
    return BattlePositionMessage::IsSound() && glm::length(Force) <= STRONGEST_FORCE;
}

std::string BattleChatMessage::ToJson() const {
    return TextOf(*this);
}

bool BattleChatMessage::IsSound() const {
    // The values start at 1, so a message that came without an emoji, and kept the default 0, is
    // refused.
    return BattleMessage::IsSound() && EmojiId >= Emoji::Angry && EmojiId <= Emoji::Silly;
}

std::string BattleResultMessage::ToJson() const {
    return TextOf(*this);
}

BattleLevelSyncMessage::BattleLevelSyncMessage(int randomId, std::vector<int> levels, std::vector<float> randomList)
    : BattleMessage(MessageChannel::LevelsSync),
      RandomId(randomId),
      RandomList(std::move(randomList)),
      Levels(std::move(levels)) {}

std::string BattleLevelSyncMessage::ToJson() const {
    return TextOf(*this);
}

bool BattleLevelSyncMessage::IsSound() const {
    // An empty list passes. Levels isn't looked at here; LevelAgreement::IsPlayable checks it
    // against the arena.
    return BattleMessage::IsSound() &&
           std::ranges::all_of(RandomList, [](float value) { return value >= 0 && value <= 1; });
}

// Takes the answer's way back as half the round trip. Asked at 1000, answered at 5100 and received
// at 1200: the delay is 100, the other clock is 4000 ahead, and the shift is 2000.
std::int64_t BattleTimeSyncMessage::CalculateTimeShift(std::int64_t receiveTime) const {
    const std::int64_t delay = Half(receiveTime - RequestTime);
    Log::Error("Delay = {} ms", delay);
    const std::int64_t shift = Half(ResponceTime + delay - receiveTime);
    Log::Error("Shift = {} ms", shift);
    return shift;
}

std::string BattleTimeSyncMessage::ToJson() const {
    return TextOf(*this);
}

bool BattleTimeSyncMessage::IsSound() const {
    // A question still has a ResponceTime of 0, which IsTime accepts.
    return BattleMessage::IsSound() && IsTime(RequestTime) && IsTime(ResponceTime);
}

}  // namespace Golf::Battle
