/*
 * Times a shot from its start and ends it if it lasts too long. Each frame either adds to the
 * clock and lets the ball test whether it has come to rest, or sends the level out of bounds.
 * Leaving the state counts the hit and broadcasts the end of the magnet and the shield, whichever
 * way the shot ended.
 */
#include "course/level/states/LevelStateShooting.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

void LevelStateShooting::OnEnter(LevelStateBase* /*previous*/) {
    isReady = true;
    // OnExit leaves the time as it is, so isGivenUp still answers for the last shot until this
    // reset.
    shotTime = 0;
    Ball& ball = level.ball();
    ball.ballPutToSleep().ResetTimer();
    if (level.battle()) level.battle()->SendShootMessage(ball.shotOrigin(), ball.PreviousForce());
    EventsController::Broadcast(EventsType::OnStartShooting);
}

void LevelStateShooting::OnUpdate() {
    Ball& ball = level.ball();
    // A ball that a gift holds, or that is broken, waits for something that will come.
    if (!ball.rigidbody().isFrozen()) shotTime += Time::deltaTime();
    // Frozen time is not counted: 12 seconds of rolling, 5 frozen and 8 more of rolling make 20,
    // which is still within the limit because the test is strict.
    if (shotTime > LONGEST_SHOT) {
        level.SetState(LevelState::OutOfBounds);
    } else {
        ball.CheckToStop();
    }
}

void LevelStateShooting::OnExit(LevelStateBase& /*next*/) {
    level.cameraController().ResetScale();
    level.UseOneHit();
    EventsController::Broadcast(EventsType::DeactivateMagnet);
    EventsController::Broadcast(EventsType::DeactivateShield);
}

}  // namespace Golf::World
