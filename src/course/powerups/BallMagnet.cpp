/*
 * Pulls coins towards the ball in each physics step while active, by moving their transforms
 * directly. Events switch it on and off together with its particles and its looping state;
 * LevelStateShooting broadcasts the switch-off whenever a shot ends.
 */
#include "course/powerups/BallMagnet.h"

#include "course/data/TagsConstantList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "foundation/utilities/ColorDebug.h"

namespace Golf::World {
namespace {

// The share of its distance to the ball that a coin covers in a physics step.
constexpr float PULL = 0.08f;

}  // namespace

void BallMagnet::OnEnable() {
    EventsController::AddListener(EventsType::ActivateMagnet, this, &BallMagnet::ActivateMagnet);
    EventsController::AddListener(EventsType::DeactivateMagnet, this, &BallMagnet::DeactivateMagnet);
}

void BallMagnet::OnDisable() {
    EventsController::RemoveListener(EventsType::ActivateMagnet, this, &BallMagnet::ActivateMagnet);
    EventsController::RemoveListener(EventsType::DeactivateMagnet, this, &BallMagnet::DeactivateMagnet);
}

void BallMagnet::FixedUpdate() {
    if (!isActive) return;
    // The centre is the body of the ball, found on this object or above it.
    const Vec3 ball = gameObject().GetComponentInParent<Rigidbody>()->position();
    // Triggers are asked for explicitly, so that coins with trigger colliders are found as well.
    for (const auto& near : Physics::OverlapSphere(ball, REACH, ALL_LAYERS, QueryTriggers::Include)) {
        if (near->gameObject().tag != TagsConstantList::coin) continue;
        // The share is taken of what distance is left, so the pull slows as the coin nears: 0.5
        // away becomes 0.46, then about 0.423. A coin beyond REACH at a given step stays where it
        // is.
        near->transform().SetPosition(Lerp(near->transform().position(), ball, PULL));
    }
}

void BallMagnet::ActivateMagnet() {
    ColorDebug::SetText("ACTIVATE", {0, 1, 0, 1});
    isActive = true;
    particle->Play();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::whenMagnetActive);
}

void BallMagnet::DeactivateMagnet() {
    // The end of a shot sends this event whether or not a magnet was in use, so a call while
    // inactive must leave the particles and the sound alone.
    if (!std::exchange(isActive, false)) return;
    particle->Stop();
    SoundsAndMusicHolder::instance().StopSound(SoundIds::whenMagnetActive);
}

}  // namespace Golf::World
