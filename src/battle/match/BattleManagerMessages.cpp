// BattleManager: what is said to the opponent, and what is made of their answers.
#include <algorithm>
#include <span>

#include "battle/match/BattleManager.h"
#include "battle/match/LevelAgreement.h"
#include "battle/online/NakamaClient.h"

namespace Golf::Battle {

using namespace MultiPlayer;

namespace {

constexpr std::string_view SENT = "► ► ► MESSAGE SEND:";
constexpr std::string_view RECEIVED = "▼ ▼ ▼ MESSAGE RECEIVED:";

}  // namespace

void BattleManager::SendMessage(const BattleMessage& message) {
    if (!IsConnected()) return LogError("ConnectionStatus = {}! Must be Connected!", EnumName(ConnectionStatus()));
    if (MatchStatus() != MatchStatus::InMatch)
        return LogError("MatchStatus = {}! Must be InMatch!", EnumName(MatchStatus()));
    client->SendMatchMessage(static_cast<int>(message.Channel), message.ToJson());
}

// All that somebody who has heard nothing so far needs to know.
void BattleManager::SendLocalState() {
    switch (LocalPlayer->State) {
        case PlayerState::Connected: return SendStateMessage(nullptr, LocalPlayer->ConnectedTime);
        // Its course tells whoever comes back whether they can still play on.
        case PlayerState::Ready: return SendStateMessage(CurrentLevel(), LocalPlayer->ReadyTime);
        case PlayerState::Playing:
            SendStateMessage(CurrentLevel(), 0);
            return SendPositionMessage(LocalPlayer->GetBallPosition());
        case PlayerState::Finished: return SendStateMessage(LastCompletedLevel(), LocalPlayer->FinishedTime);
        default: return;
    }
}

// While the next course loads, a player is still `Finished`: with the one before.
const BattleLevelData* BattleManager::LastCompletedLevel() const {
    if (!CurrentLevel() || CurrentLevel()->IsCompleted || Session->CurrentLevelIndex() == 0) return CurrentLevel();
    return &Session->Local()->Levels[Session->CurrentLevelIndex() - 1];
}

void BattleManager::SendStateMessage(const BattleLevelData* record, std::int64_t time) {
    Log("{} State = {}", SENT, ToString(LocalPlayer->State));
    SendMessage(BattleStateMessage(LocalPlayer->State, record, time));
}

// Answers the request, or without one asks.
void BattleManager::SendTimeSyncMessage(const BattleTimeSyncMessage* request) {
    if (!LocalPlayer) return;
    const std::int64_t now = NowTimestamp(false);
    Log("{} TimeSync = {} ({})", SENT, now, request ? "Response" : "Request");
    SendMessage(request ? BattleTimeSyncMessage(request->RequestTime, now) : BattleTimeSyncMessage(now));
}

// Each phone totals both records itself, so no result goes out.
void BattleManager::SendBattleResult() {}

void BattleManager::SendPositionMessage(Vec3 position) {
    if (!LocalPlayer) return;
    Log("{} Position = {}", SENT, position);
    SendMessage(BattlePositionMessage(position));
}

void BattleManager::SendShootMessage(Vec3 position, Vec3 force) {
    if (!LocalPlayer) return;
    Log("{} Shoot force = {}", SENT, force);
    SendMessage(BattleShootMessage(position, force));
}

void BattleManager::SendChatMessage(Emoji emoji) {
    if (!LocalPlayer) return;
    Log("{} Chat Emoji = {}", SENT, EnumName(emoji));
    SendMessage(BattleChatMessage(emoji));
    LocalPlayer->ShowEmoji(emoji);
    OnShowEmoji(*LocalPlayer, emoji);
}

void BattleManager::SendLevelSyncMessage() {
    if (!LocalPlayer || !Arena) return LogError("Can't send Level Sync Message! LocalPlayer = null");
    LocalPlayer->SetLevelsMessage(LevelAgreement::GetRandomLevels(*Arena));
    Log("{} Sync Levels = {}", SENT, fmt::join(LocalPlayer->LevelsMessage->Levels, ","));
    SendMessage(*LocalPlayer->LevelsMessage);
    CheckIsLevelsSynced();
    if (IsBotConnected()) BotSendLevelsSync();
}

template <class Message>
void BattleManager::Read(const IOnlineMessage& message) {
    const std::optional<Message> record = message.MessageAs<Message>();
    if (!record || !record->IsSound())
        return LogError("On Message: Unusable message on channel {}", message.ChannelId());
    Receive(*record);
}

void BattleManager::OnMessageRecieved(const IOnlineMessage& message) {
    if (!match || message.MatchId() != match->Id()) return;
    if (!OpponentPlayer) {
        LogError("On Message: Can't update Player Opponent! Player Opponent = null! Creating new one...");
        CreateOpponent(match->Players());
    }
    if (!OpponentPlayer || message.FromUserId() != OpponentPlayer->UserId()) return;

    switch (static_cast<MessageChannel>(message.ChannelId())) {
        case MessageChannel::PlayerState: return Read<BattleStateMessage>(message);
        case MessageChannel::Shoot: return Read<BattleShootMessage>(message);
        case MessageChannel::Position: return Read<BattlePositionMessage>(message);
        case MessageChannel::Chat: return Read<BattleChatMessage>(message);
        case MessageChannel::Result: return Read<BattleResultMessage>(message);
        case MessageChannel::LevelsSync: return Read<BattleLevelSyncMessage>(message);
        case MessageChannel::TimeSync: return Read<BattleTimeSyncMessage>(message);
    }
}

void BattleManager::Receive(const BattleStateMessage& message) {
    Log("{} State = {}", RECEIVED, ToString(message.State));
    const BattlePlayerPtr opponent = OpponentPlayer;  // a listener may end the match
    const int course = message.Data.LevelNum;         // 0 when the message has no record
    if (CurrentLevel() && course != 0 && !CheckOpponentCourse(message)) return;

    const bool hasRecord = message.State >= PlayerState::Playing;
    if (hasRecord && (!CurrentLevel() || !TakeOpponentRecord(message))) return;

    // Whoever loads later has missed the other's Ready.
    const bool areBothReady = message.State == PlayerState::Ready && LocalPlayer->State == PlayerState::Ready;
    if (areBothReady && !std::exchange(hasAnsweredReady, true)) SendLocalState();
    opponent->SetState(message.State, message.Created);
    // Only a course that the opponent names says where they are.
    if (CurrentLevel() && isReconnectingToMatch && course != 0) OnReconnectToMatch(course);
}

// False when the message is refused, or has ended the battle.
bool BattleManager::CheckOpponentCourse(const BattleStateMessage& message) {
    const BattleLevelData& record = message.Data;
    const CourseAllowance* allowance = Session->AllowanceOf(record.LevelNum);
    if (!allowance || !allowance->Allows(record, RESULT_GRACE_TIME)) {
        LogError("On Message: Impossible record of level {}: {}", record.LevelNum, ToJson(record).Dump());
        return false;
    }
    if (isReconnectingToMatch && record.LevelNum != CurrentLevel()->LevelNum) {
        // Once the course is over on both sides, the opponent may wait on the next one.
        const bool isWaiting = isCourseOver && message.State == PlayerState::Ready && Session->IsNext(record.LevelNum);
        OnReconnectToMatch(record.LevelNum, isWaiting);
        return false;
    }
    // A Ready may come from the next course while this player still reads the result.
    if (message.State < PlayerState::Playing || !Session->IsAhead(record.LevelNum)) return true;
    Log("Opponent plays level {} while this player is on level {}", record.LevelNum, CurrentLevel()->LevelNum);
    FailBattle("Opponent is playing next level");
    return false;
}

// False when the record is not of the current course. The late finish of an earlier one still counts in the total.
bool BattleManager::TakeOpponentRecord(const BattleStateMessage& message) {
    BattlePlayerSession& opponent = *Session->Opponent();
    const BattleLevelData& record = message.Data;
    const bool isBlank = record.LevelNum == 0;
    if (!isBlank && record.LevelNum != opponent.CurrentLevel()->LevelNum) {
        const auto earlier = std::span(opponent.Levels).first(opponent.CurrentLevelIndex);
        const auto level = std::ranges::find(earlier, record.LevelNum, &BattleLevelData::LevelNum);
        if (level != earlier.end() && record.IsCompleted) *level = record;
        return false;
    }

    // `Playing` is sent before the timer starts, and must not stop one that has started here meanwhile.
    const bool isStale = opponent.IsTimerStarted() && record.TimeStart == 0;
    if (!isBlank && !isStale && (message.IsFinished() || !isCourseOver)) opponent.UpdateLevelData(record);
    if (message.IsFinished()) opponent.CompleteLevel();
    return true;
}

void BattleManager::Receive(const BattleShootMessage& message) {
    Log("{} Shoot force = {}", RECEIVED, message.Force);
    OpponentPlayer->BallShoot(message.Position, message.Force, message.Created);
}

void BattleManager::Receive(const BattlePositionMessage& message) {
    Log("{} Position = {}", RECEIVED, message.Position);
    OpponentPlayer->CheckBallPosition(message.Position, message.Created);
}

void BattleManager::Receive(const BattleChatMessage& message) {
    Log("{} Chat Emoji = {}", RECEIVED, EnumName(message.EmojiId));
    OpponentPlayer->ShowEmoji(message.EmojiId);
    OnShowEmoji(*OpponentPlayer, message.EmojiId);
}

void BattleManager::Receive(const BattleResultMessage& message) {
    Log("{} Battle Result = {}", RECEIVED, message.Result.TotalTime);
    OpponentPlayer->SetBattleResult(message.Result);
}

void BattleManager::Receive(const BattleLevelSyncMessage& message) {
    Log("{} Sync Levels = {}", RECEIVED, fmt::join(message.Levels, ","));
    if (Session) return LogWarning("BattleSession already created!");
    // Left unanswered, the search times out and looks for somebody else.
    if (!Arena || !LevelAgreement::IsPlayable(message, *Arena)) return LogError("Can't play the opponent's levels!");
    OpponentPlayer->SetLevelsMessage(message);
    CheckIsLevelsSynced();
}

void BattleManager::Receive(const BattleTimeSyncMessage& message) {
    Log("{} TimeSync = {} ({})", RECEIVED, message.RequestTime, message.Request() ? "Request" : "Responce");
    if (message.Request()) return SendTimeSyncMessage(&message);

    // Once a course has loaded, whoever could move this clock could end the player's time.
    const std::int64_t now = NowTimestamp(false);
    if (!LocalPlayer->IsReady() && message.RequestTime <= now) SetTimeShift(message.CalculateTimeShift(now));
}

}  // namespace Golf::Battle
