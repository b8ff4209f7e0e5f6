/*
 * Keeps one player's progress through a battle and moves that player's ball. SetState filters the
 * requested change, stamps the time that goes with it, which TimePlayed later reads, and then
 * tells the listeners. Reported positions pass through SetLastPosition, which stores them here and
 * in Session if there is one, and then through BallToPosition, which moves the ball.
 * BallToLastPosition goes back to the stored place.
 */
#include "battle/match/BattlePlayer.h"

#include "battle/ball/BattleBall.h"
#include "battle/match/BattleManager.h"

namespace Golf::Battle {

std::string BattlePlayer::UserId() const {
    if (Info) return Info->UserId;
    return presence ? presence->Id() : "";
}

std::string BattlePlayer::Nickname() const {
    if (Info) return Info->Nickname;
    return presence ? presence->Nickname() : "";
}

bool BattlePlayer::IsLocal() const {
    // Two ids that are both still unknown would compare equal, so an empty one is ruled out first.
    return !UserId().empty() && BattleManager::isExist() && UserId() == BattleManager::instance().LocalPlayerID();
}

std::int64_t BattlePlayer::TimePlayed() const {
    if (ReadyTime <= 0) return 0;
    // Ready at 1000 and finished at 61000 gives 60000; until there is a finish, the result grows
    // with the clock.
    return (FinishedTime > 0 ? FinishedTime : BattleClock::NowTimestamp()) - ReadyTime;
}

void BattlePlayer::SetState(PlayerState newState, std::int64_t time) {
    using enum PlayerState;
    // LeftGame is accepted once in a row, and Connected to Finished at any time, even backwards.
    // AwayFromGame and NotConnected are refused; only Reset goes back to NotConnected.
    const bool isAccepted = newState == LeftGame ? !IsLeft() : newState >= Connected && newState <= Finished;
    if (!isAccepted) return BattleLog::Log("PLAYER State: Can't change {} => {}", ToString(State), ToString(newState));

    if (time < 0) time = BattleClock::NowTimestamp();
    // Leaving counts as finishing only for as long as the player stays away.
    if (IsLeft()) FinishedTime = 0;
    if (newState == Connected) ConnectedTime = time;
    if (newState == Ready) ReadyTime = time;
    // Must follow the clearing above, or a player going from LeftGame to Finished would lose the
    // new time.
    if (newState == Finished || newState == LeftGame) FinishedTime = time;

    BattleLog::Log("Player {} state: {} => {}", UserId(), ToString(State), ToString(newState));
    // Set after the log, which needs the old state, and before the event, so that listeners see
    // the new one.
    State = newState;
    OnStateChanged(*this, time);
}

void BattlePlayer::NextLevelReset() {
    Result.reset();
    ReadyTime = 0;
    FinishedTime = 0;
}

// Writes State directly, so OnStateChanged is not raised. Info, Session, Score and the ball are
// kept.
void BattlePlayer::Reset() {
    NextLevelReset();
    State = PlayerState::NotConnected;
    ConnectedTime = 0;
}

BattleBall& BattlePlayer::CreateBall(const Template& origin) {
    if (ball) {
        BattleLog::LogError("PLAYER Can't create Ball! Ball already exist! {}", ball->gameObject().name);
    } else {
        ball = Instantiate(origin).GetComponentInChildren<BattleBall>();
        // Back to time 0, so that a position from an earlier ball can't outrank the new one's
        // reports.
        lastPosition = {};
    }
    return *ball;
}

Vec3 BattlePlayer::GetBallPosition() const {
    return ball ? ball->GetPosition() : Vec3(0);
}

void BattlePlayer::CheckBallPosition(Vec3 position, std::int64_t time) {
    // An equal time still passes: after 700, a report of 500 is dropped and another of 700 is
    // applied.
    if (time < lastPosition.time) return BattleLog::Log("PLAYER Check Position: old position...");
    BattleLog::Log("PLAYER Check Position: update position - {} => {}", GetBallPosition(), position);
    SetLastPosition(position, time);
    BallToPosition(position);
}

void BattlePlayer::SetLastPosition(Vec3 position, std::int64_t time) {
    lastPosition = {position, time};
    if (Session) Session->LastPosition = position;
}

void BattlePlayer::BallShoot(Vec3 position, Vec3 force, std::int64_t time) {
    if (IsLocal()) return BattleLog::LogWarning("PLAYER Shooting: can't shoot for Local Player");
    BattleLog::Log("PLAYER Shooting: force = {}", force);
    SetLastPosition(position, time);
    // The ball is placed before the force is applied, so that the shot starts from the sent
    // position and not from where the ball stood here.
    BallToPosition(position);
    if (ball) ball->Shoot(force);
    if (Session) Session->AddHit(1);
}

void BattlePlayer::BallVisible(bool visible) {
    if (ball) ball->SetVisible(visible);
}

void BattlePlayer::BallSetPhysic(bool enable) {
    if (ball) ball->SetPhysic(enable);
}

void BattlePlayer::BallToPosition(Vec3 position) {
    // Until the first report, a lost ball goes back to where it was set down.
    if (lastPosition.time == 0) lastPosition.position = position;
    if (ball) ball->ToPosition(position);
}

void BattlePlayer::BallToLastPosition(float delay) {
    if (ball) ball->ToPosition(lastPosition.position, delay);
}

void BattlePlayer::BallSetName(const std::string& name) {
    if (ball) ball->SetName(name.empty() ? Nickname() : name);
}

void BattlePlayer::ShowEmoji(Emoji emoji) {
    if (ball) ball->ShowEmoji(emoji);
}

}  // namespace Golf::Battle
