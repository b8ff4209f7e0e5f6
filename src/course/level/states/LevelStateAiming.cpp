#include "course/level/states/LevelStateAiming.h"

#include "course/ball/Ball.h"
#include "course/ball/BallHalo.h"
#include "course/camera/CameraController.h"
#include "course/level/LevelController.h"
#include "course/versus/IBattle.h"
#include "engine/input/Input.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {
namespace {

// The view widens with the power, so that the player sees where a hard shot goes.
constexpr float ZOOM_AT_FULL_POWER = 0.75f;
constexpr float LEAST_ZOOM_CHANGE = 0.1f;
constexpr float ZOOM_TIME = 0.5f;

}  // namespace

void LevelStateAiming::OnEnter(LevelStateBase* /*previous*/) {
    isAim = false;
    if (!level.CheckForHit()) {
        level.SetState(LevelState::Lose);
        return;
    }
    isReady = true;

    Ball& ball = level.ball();
    level.cameraController().isLookOnTarget = true;
    level.cameraController().target = ball.gameObject();
    ball.ballTouchArea->Show();
    ball.ballGlow->Show();
    if (level.battle()) level.battle()->SendPositionMessage(ball.position());
    EventsController::Broadcast(EventsType::OnStartHit, level.data().hitsUsed);
}

void LevelStateAiming::OnExit(LevelStateBase& /*next*/) {
    Ball& ball = level.ball();
    // A prop has pushed the ball off the course or into the hole while the player was aiming.
    if (std::exchange(isAim, false)) ball.CancelAim();
    ball.ballTouchArea->OnHide();
    ball.ballGlow->Hide();
    level.cameraController().ResetScale();
}

void LevelStateAiming::OnPointerDown(const PointerEvent& event) {
    Ball& ball = level.ball();
    if (!isReady || Input::touchCount() > 1 || ball.isDisableShooting || !ball.IsHittingBall(event.position)) return;
    isAim = true;
    aimingFinger = event.finger;
    ball.StartAim(event.position);
}

void LevelStateAiming::OnDrag(const PointerEvent& event) {
    if (!IsAiming(event)) return;
    level.ball().UpdateCurrentAim(event.position);

    CameraController& camera = level.cameraController();
    const float zoom = camera.NormalScale + level.ball().shootPower * ZOOM_AT_FULL_POWER;
    if (std::abs(zoom - prePower) > LEAST_ZOOM_CHANGE) {
        prePower = zoom;
        camera.ScaleTo(zoom, ZOOM_TIME);
    }
}

void LevelStateAiming::OnPointerUp(const PointerEvent& event) {
    if (!IsAiming(event)) return;
    isAim = false;
    // A call or another app has taken the screen: the player never let go.
    const bool isInterrupted = std::ranges::count(Input::touches(), TouchPhase::Canceled, &Touch::phase) > 0;
    isInterrupted ? level.ball().CancelAim() : level.ball().TryShoot();
}

}  // namespace Golf::World
