#include "course/level/states/LevelStateLose.h"

#include "course/ball/Ball.h"
#include "course/camera/CameraController.h"
#include "course/hud/IQuestHud.h"
#include "course/items/pickups/Gift.h"
#include "course/level/LevelController.h"
#include "course/powerups/BallStepBack.h"

namespace Golf::World {
namespace {

constexpr float GIFT_POLL_PERIOD = 0.2f;
constexpr float LOSE_ZOOM_TIME = 0.5f;

}  // namespace

void LevelStateLose::OnEnter(LevelStateBase* /*previous*/) {
    level.StartCoroutine(CloseIn());
}

Routine LevelStateLose::CloseIn() {
    while (Gift::IsOpening()) co_await Seconds(GIFT_POLL_PERIOD);
    level.cameraController().ScaleTo(level.cameraController().MinScale, LOSE_ZOOM_TIME);
    co_await Seconds(LOSE_ZOOM_TIME);
    const Handle<BallStepBack> stepBack = level.ball().ballStepBack;
    while (stepBack && stepBack->isUnderWay()) co_await NextFrame();

    // The last shot may still have trickled into the hole, or have been taken back.
    if (level.currentState() != this) co_return;
    if (level.CheckForHit()) {
        level.SetState(LevelState::Aiming);
        co_return;
    }
    isReady = true;
    // A prop may knock the ball off the course behind the window, which then leads here again.
    if (std::exchange(lostAtHit, level.data().hitsUsed) != level.data().hitsUsed) level.BeforeLose();
    co_await PlayOnAfterStepBack();
}

// The power-up lesson lifts its button over the offer, and a step back taken there gives a hit back.
Routine LevelStateLose::PlayOnAfterStepBack() {
    const Handle<BallStepBack> stepBack = level.ball().ballStepBack;
    while (level.currentState() == this) {
        const bool isLanding = stepBack && stepBack->isUnderWay();
        co_await NextFrame();
        if (!isLanding || (stepBack && stepBack->isUnderWay()) || level.currentState() != this) continue;
        if (level.CheckForHit() && level.ui().CloseAdditionalHitsWindow()) level.PlayOn(0);
    }
}

void LevelStateLose::OnExit(LevelStateBase& /*next*/) {
    if (level.CheckForHit()) lostAtHit.reset();
    level.cameraController().ResetScale();
}

}  // namespace Golf::World
