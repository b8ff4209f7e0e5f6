/*
 * Carries out the step-back power-up in two stages. The notice that one was used raises the
 * pending count at once; the activation event, which PowerUpsManager sends after its delay, starts
 * the vanishing. When that is over, the ball is sent back, the hit is returned and the count goes
 * down, so isUnderWay covers the delay as well as the animation.
 */
#include "course/powerups/BallStepBack.h"

#include "course/level/LevelController.h"
#include "course/powerups/PowerUpData.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float START_SCALE = 0.5f;
constexpr float SHRINK_TIME = 0.5f;
constexpr float VANISH_TIME = 0.55f;

}  // namespace

void BallStepBack::OnEnable() {
    EventsController::AddListener(EventsType::ActivateStepBack, this, &BallStepBack::ActivateStepBack);
    EventsController::AddListener(EventsType::OnPowerUpUsed, this, &BallStepBack::OnPowerUpUsed);
}

void BallStepBack::OnDisable() {
    EventsController::RemoveListener(EventsType::ActivateStepBack, this, &BallStepBack::ActivateStepBack);
    EventsController::RemoveListener(EventsType::OnPowerUpUsed, this, &BallStepBack::OnPowerUpUsed);
    pending = 0;
}

void BallStepBack::OnPowerUpUsed(int id) {
    if (id == static_cast<int>(PowerUpID::step_back)) ++pending;
}

void BallStepBack::ActivateStepBack() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::stepBack);
    StartCoroutine(Vanish());
}

Routine BallStepBack::Vanish() {
    particle->Play();
    ballMesh->SetEnabled(false);
    for (float time = 0; time <= VANISH_TIME; time += Time::deltaTime()) {
        // Starts at 0.5, is 0.25 after a quarter of a second and reaches 0 at half a second. The
        // clamp holds it there for the remaining 0.05 seconds instead of letting it turn negative.
        disappearanceParticle->transform().SetLocalScale(START_SCALE * (1 - Clamp01(time / SHRINK_TIME)));
        co_await NextFrame();
    }
    particle->Stop();
    EventsController::Broadcast(EventsType::MoveballToPreviousPosiotion);
    LevelController::instance().AddHits(1);
    // Lowered last, so isUnderWay holds until the move and the hit are done. The floor of 0 covers
    // a vanishing that no use announced, as Test starts one.
    pending = std::max(0, pending - 1);
}

}  // namespace Golf::World
