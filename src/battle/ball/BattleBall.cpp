/*
 * Forwards ball commands to whichever handle is set, trying the local one first, and does nothing
 * when neither is. Moves and shots also cancel a delayed move that is still pending.
 */
#include "battle/ball/BattleBall.h"

#include "battle/ball/BallMultiPlayer.h"
#include "battle/ball/BattleEmoji.h"
#include "course/ball/Ball.h"
#include "engine/render/TextMesh.h"

namespace Golf::Battle {

// Both branches are compiled, so a command must be a generic lambda whose calls exist on both ball
// types.
template <class Command>
void BattleBall::OnBall(Command command) const {
    if (ballLocal) {
        command(*ballLocal);
    } else if (ballOpponent) {
        command(*ballOpponent);
    }
}

Vec3 BattleBall::GetPosition() const {
    Vec3 position(0);
    OnBall([&](const auto& ball) { position = ball.position(); });
    return position;
}

void BattleBall::ToPosition(Vec3 position, float delay) {
    CancelInvoke();
    OnBall([&](auto& ball) { ball.ToPosition(position); });
    // The repeat passes no delay, so it schedules nothing further: a delay of 2 gives moves at 0
    // and 2 seconds.
    if (delay > 0) Invoke("ToPosition", delay, [this, position] { ToPosition(position); });
}

void BattleBall::Shoot(Vec3 force) {
    CancelInvoke();
    if (ballLocal) {
        ballLocal->TryShoot();
    } else if (ballOpponent) {
        ballOpponent->Shoot(force);
    }
}

void BattleBall::SetVisible(bool visible) {
    OnBall([&](auto& ball) { ball.SetVisible(visible); });
}

void BattleBall::SetPhysic(bool enable) {
    OnBall([&](auto& ball) { ball.SetPhysic(enable); });
}

void BattleBall::SetName(const std::string& name) {
    OnBall([&](auto& ball) {
        if (ball.textName) ball.textName->text = name;
    });
}

void BattleBall::ShowEmoji(Emoji picture) {
    if (emoji) emoji->ShowEmoji(picture);
}

}  // namespace Golf::Battle
