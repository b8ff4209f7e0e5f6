/*
 * Moves the opponent's ball and works out for itself when a shot has ended. A shot shows the ball,
 * pushes it once and starts a coroutine that asks ballPutToSleep each frame whether it still
 * rolls; the coroutine raises OnStopRolling as its last step. A holed ball or the end of the time
 * stops that coroutine through the event listeners.
 */
#include "battle/ball/BallMultiPlayer.h"

#include "course/ball/Ball.h"
#include "course/level/states/LevelStateShooting.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

void BallMultiPlayer::Awake() {
    body = GetComponent<Rigidbody>();
    sphere = GetComponent<SphereCollider>();
    ballPutToSleep.emplace(*body);
}

void BallMultiPlayer::OnEnable() {
    EventsController::AddListener(EventsType::OnOpponentInHole, this, &BallMultiPlayer::OnFinished);
    EventsController::AddListener(EventsType::OnTimesUp, this, &BallMultiPlayer::OnFinished);
}

void BallMultiPlayer::OnDisable() {
    EventsController::RemoveListener(EventsType::OnOpponentInHole, this, &BallMultiPlayer::OnFinished);
    EventsController::RemoveListener(EventsType::OnTimesUp, this, &BallMultiPlayer::OnFinished);
}

Vec3 BallMultiPlayer::position() const {
    return body->position();
}

void BallMultiPlayer::ToPosition(Vec3 position) {
    sphere->SetIsTrigger(false);
    body->SetPosition(position);
    body->Sleep();
}

void BallMultiPlayer::Shoot(Vec3 force) {
    isDestroyed = false;
    FreezePosition(false);
    SetVisible(true);
    body->AddForce(force, ForceMode::Impulse);
    CheckIsStop();
    OnStartRolling();
}

void BallMultiPlayer::SetPhysic(bool enable) {
    body->SetIsKinematic(!enable);
    sphere->SetIsTrigger(!enable);
}

void BallMultiPlayer::FreezePosition(bool freeze) {
    body->SetFrozen(freeze);
}

void BallMultiPlayer::CheckIsStop() {
    // Stopping the earlier watch first keeps one watch per ball, so that two shots in quick
    // succession do not raise OnStopRolling twice.
    stopWatch.Stop();
    stopWatch = StartCoroutine(WatchUntilStopped());
}

Routine BallMultiPlayer::WatchUntilStopped() {
    using enum BallPutToSleep::SleepResult;
    ballPutToSleep->ResetTimer();
    // Starting as roll lets the loop run; it is still roll afterwards only if LONGEST_SHOT seconds
    // pass without a verdict.
    auto result = roll;
    for (float time = 0; result == roll && time <= LevelStateShooting::LONGEST_SHOT; time += Time::deltaTime()) {
        co_await NextFrame();
        result = ballPutToSleep->CheckForBallSleep();
    }

    // A result other than ground, a timed-out roll included, sends the ball back to its last
    // position. The wait matches the delay of that return, so OnStopRolling does not come before
    // it is due.
    if (result == ground) {
        body->Sleep();
    } else {
        IBattle* battle = IBattle::Find();
        if (battle && battle->opponentPlayer()) battle->opponentPlayer()->BallToLastPosition(Ball::REVIVE_DELAY);
        co_await Seconds(Ball::REVIVE_DELAY);
    }
    OnStopRolling();
}

}  // namespace Golf::World
