// BattleManager: what is said to the opponent, and what is made of their answers.
#include <algorithm>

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
    if (!request) timeSyncRequest = now;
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
    const bool isChecked = course != 0 || message.IsFinished();
    if (CurrentLevel() && isChecked && (!CheckOpponentCourse(message) || IsSettled(message))) return;

    const bool hasRecord = message.State >= PlayerState::Playing;
    if (hasRecord && (!CurrentLevel() || !TakeOpponentRecord(message))) return;

    // Whoever loads later has missed the other's Ready.
    const bool areBothReady = message.State == PlayerState::Ready && LocalPlayer->State == PlayerState::Ready;
    if (areBothReady && !std::exchange(hasAnsweredReady, true)) SendLocalState();
    if (!message.IsFinished() || !opponent->IsFinished()) opponent->SetState(message.State, message.Created);
    // Only a course that the opponent names says where they are.
    if (CurrentLevel() && isReconnectingToMatch && course != 0) OnReconnectToMatch(course);
}

// False when the message is refused, or has ended the battle.
bool BattleManager::CheckOpponentCourse(const BattleStateMessage& message) {
    const BattleLevelData& record = message.Data;
    const CourseAllowance* allowance = Session->AllowanceOf(record.LevelNum);
    const std::int64_t now = NowTimestamp();
    const CourseAllowance::Moment moment{Session->LocalStartOf(record.LevelNum), now, RESULT_GRACE_TIME};
    if (!allowance || !allowance->Allows(record, message.IsFinished(), moment) || !IsFinishStamp(message, now)) {
        LogError("On Message: Impossible record of level {}: {}", record.LevelNum, ToJson(record).Dump());
        return false;
    }
    // Only one who has been away can find the opponent gone on without them.
    if (isReconnectingToMatch && record.LevelNum != CurrentLevel()->LevelNum) {
        // Once the course is over on both sides, the opponent may wait on the next one.
        const bool isWaiting = isCourseOver && message.State == PlayerState::Ready && Session->IsNext(record.LevelNum);
        const bool isEarlier = Session->IndexOf(record.LevelNum) < Session->CurrentLevelIndex();
        if (isWaiting || (!isEarlier && CouldHaveMovedOnTo(record.LevelNum))) {
            OnReconnectToMatch(record.LevelNum, isWaiting);
        } else {
            LogError("On Message: Record of level {} dropped on the rejoin, the opponent can't be there: {}",
                     record.LevelNum, ToJson(record).Dump());
        }
        return false;
    }
    // Both in sight of each other play one course, and the next is loaded only once it is over.
    const bool isLoadedEarly = isCourseOver && Session->IsNext(record.LevelNum);
    if (record.LevelNum == CurrentLevel()->LevelNum || isLoadedEarly) return true;
    LogError("On Message: Record of level {} dropped, this player is on level {}", record.LevelNum,
             CurrentLevel()->LevelNum);
    return false;
}

// The opponent reaches a later course only once each course before it could have ended on their side: at their finish
// that this side holds, or else no sooner than any ball reaches the cup; then the result window counts down.
bool BattleManager::CouldHaveMovedOnTo(int levelNum) const {
    using BattleTimeExtensions::ToMilliseconds;
    const auto& courses = Session->Allowances();
    const int index = Session->CurrentLevelIndex();
    const BattleLevelData& held = *Session->Opponent()->CurrentLevel();
    const std::int64_t now = NowTimestamp();
    const std::int64_t start = CurrentLevel()->TimeStart > 0 ? CurrentLevel()->TimeStart : now;  // not begun here
    std::int64_t moved =
        held.IsCompleted && held.TimeEnd > 0 ? held.TimeEnd : start + ToMilliseconds(courses[index].FastestFinish);
    for (int between = index + 1; between < Session->IndexOf(levelNum); ++between)
        moved += ToMilliseconds(NEXT_COURSE_COUNTDOWN + courses[between].FastestFinish);
    return moved + ToMilliseconds(NEXT_COURSE_COUNTDOWN) <= now;
}

// The moment of a finish cuts this side's time, so it is the record's own.
bool BattleManager::IsFinishStamp(const BattleStateMessage& message, std::int64_t now) {
    const std::int64_t window = BattleTimeExtensions::ToMilliseconds(CourseAllowance::START_WINDOW);
    return !message.IsFinished() ||
           (message.Data.TimeEnd - window <= message.Created && message.Created <= now + window);
}

// The first finish of a course, or the charge for leaving it, stands. Said again after a rejoin, the same finish
// only tells where the opponent is.
bool BattleManager::IsSettled(const BattleStateMessage& message) const {
    const BattleLevelData& record = message.Data;
    const BattleLevelData* held = Session->Opponent()->CurrentLevel();
    if (!held || held->LevelNum != record.LevelNum || !held->IsCompleted) return false;
    if (message.IsFinished() && ToJson(record) == ToJson(*held)) return false;
    LogError("On Message: Level {} is settled, record dropped: {}", record.LevelNum, ToJson(record).Dump());
    return true;
}

// False when the record is not of the current course: of the next one, loaded early.
bool BattleManager::TakeOpponentRecord(const BattleStateMessage& message) {
    BattlePlayerSession& opponent = *Session->Opponent();
    const BattleLevelData& record = message.Data;
    if (record.LevelNum == 0) return true;
    if (record.LevelNum != opponent.CurrentLevel()->LevelNum) return false;
    if (opponent.CurrentLevel()->IsCompleted) return true;

    // `Playing` is sent before the timer starts, and must not stop one that has started here meanwhile. A start
    // that cannot be checked yet is this side's, once it comes.
    const bool isStale = opponent.IsTimerStarted() && record.TimeStart == 0;
    BattleLevelData taken = record;
    if (Session->LocalStartOf(record.LevelNum) == 0) taken.TimeStart = 0;
    if (!isStale && (message.IsFinished() || !isCourseOver)) opponent.UpdateLevelData(taken);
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

    // Once the courses are agreed, whoever could move this clock could end the player's time, or the battle. One
    // request gets one answer.
    const std::int64_t now = NowTimestamp(false);
    const bool isAwaited = timeSyncRequest != 0 && message.RequestTime == timeSyncRequest;
    if (Session || LocalPlayer->IsReady() || !isAwaited || message.RequestTime > now)
        return LogError("On Message: TimeSync answer dropped: {}", message.ToJson());
    timeSyncRequest = 0;
    SetTimeShift(message.CalculateTimeShift(now));
}

}  // namespace Golf::Battle
