#include "course/level/states/LevelStateOutOfBounds.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"

namespace Golf::World {

void LevelStateOutOfBounds::OnEnter(LevelStateBase* /*previous*/) {
    level.cameraController().isLookOnTarget = false;
    level.StartCoroutine(Revive());
    level.OutOfBounds();
}

// Puts the ball back where the shot began, once the player has seen it fall.
Routine LevelStateOutOfBounds::Revive() {
    co_await Seconds(Ball::REVIVE_DELAY);
    if (level.state() == LevelState::InHole) co_return;
    isReady = true;
    level.ball().ToPreviousPosition();
    level.SetState(LevelState::Aiming);
}

}  // namespace Golf::World
