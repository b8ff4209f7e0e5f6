/*
 * Ends the course for the local player: the finish is reported on entry, and after a short
 * settling time a quest level is declared won. The completion event follows in both modes. Leaving
 * the phase resets the camera's rotation.
 */
#include "course/level/states/LevelStateInHole.h"

#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float SETTLE_TIME = 0.5f;

}  // namespace

bool LevelStateInHole::AllowCameraRotation() const {
    return level.isMultiPlayer;
}

void LevelStateInHole::OnEnter(LevelStateBase* /*previous*/) {
    level.OnLocalPlayerFinished();
    level.StartCoroutine(Complete());
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::ballInHole);
}

Routine LevelStateInHole::Complete() {
    co_await Seconds(SETTLE_TIME);
    // In a battle isReady stays false, so OnUpdate never turns the camera and the player may
    // rotate it.
    if (!level.isMultiPlayer) {
        isReady = true;
        level.WinGame();
    }
    EventsController::Broadcast(EventsType::OnHoleComplete);
}

void LevelStateInHole::OnUpdate() {
    if (isReady) level.cameraController().SlowRotate();
}

void LevelStateInHole::OnExit(LevelStateBase& /*next*/) {
    level.cameraController().ResetRotation();
}

}  // namespace Golf::World
