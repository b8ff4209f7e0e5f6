#include "course/level/states/LevelStateOutOfBounds.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"
#include "course/level/states/LevelStateShooting.h"

namespace Golf::World {

void LevelStateOutOfBounds::OnEnter(LevelStateBase* previous) {
    level.cameraController().isLookOnTarget = false;
    level.StartCoroutine(Revive());
    // A shot given up for time comes back the same way, but it fails no quest and feeds no achievement.
    const auto* shot = dynamic_cast<const LevelStateShooting*>(previous);
    if (!shot || !shot->isGivenUp()) level.OutOfBounds();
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
