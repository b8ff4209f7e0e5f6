/*
 * Shows and hides the shield mesh on events and makes it pulse in physics steps while it is
 * active. A separate event plays the particle burst for a broken crystal, limited by a short quiet
 * period. LevelStateShooting broadcasts the deactivation as it is left.
 */
#include "course/powerups/BallShield.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

// Seconds. Crystals that break closer together share one effect.
constexpr double EFFECT_GAP = 0.1;

}  // namespace

void BallShield::Awake() {
    // The pulse is always measured from this resting scale; adding to the current scale instead
    // would let the changes pile up.
    scale = transform().localScale();
}

void BallShield::OnEnable() {
    EventsController::AddListener(EventsType::ActivateShield, this, &BallShield::ActivateShield);
    EventsController::AddListener(EventsType::DeactivateShield, this, &BallShield::DeactivateShield);
    EventsController::AddListener(EventsType::ActivateShieldEffect, this, &BallShield::ActivateShieldeffect);
}

void BallShield::OnDisable() {
    EventsController::RemoveListener(EventsType::ActivateShield, this, &BallShield::ActivateShield);
    EventsController::RemoveListener(EventsType::DeactivateShield, this, &BallShield::DeactivateShield);
    EventsController::RemoveListener(EventsType::ActivateShieldEffect, this, &BallShield::ActivateShieldeffect);
}

void BallShield::FixedUpdate() {
    // The same offset goes to each axis. With the default values it swings between -0.003 and
    // 0.003 about once every 1.57 seconds.
    if (isActive) transform().SetLocalScale(scale + static_cast<float>(std::sin(Time::lookTime() * speed)) * scaleSize);
}

void BallShield::ActivateShield() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::activateShield);
    shieldMesh->SetEnabled(true);
    isActive = true;
}

void BallShield::DeactivateShield() {
    shieldMesh->SetEnabled(false);
    isActive = false;
}

void BallShield::ActivateShieldeffect() {
    // The gap runs from the last effect played, and skipped ones do not extend it: breaks at 1.00,
    // 1.05 and 1.12 seconds play, skip and play.
    if (Time::time() < quietUntil) return;
    quietUntil = Time::time() + EFFECT_GAP;
    particle->Play();
}

}  // namespace Golf::World
