/*
 * Pairs teleports by link and moves a ball from one end to the other. A single lock, shared by all
 * of them, is set by a jump and released by a timer, and CanTeleport checks it first.
 */
#include "course/items/obstacles/Teleport.h"

#include "course/art/Effects.h"
#include "course/ball/Ball.h"
#include "course/level/LevelController.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr const char* RESET_CALL = "ResetTimeout";

struct TeleportLock {
    bool isSet = false;
};

}  // namespace

bool& Teleport::IsTeleporting() {
    return PerRun<TeleportLock>().isSet;
}

void Teleport::OnUpdatePart() {
    const std::vector<Teleport*> linked = FindLinked<Teleport>();
    // The first linked end that can receive a ball becomes the partner, so one marked enter is
    // passed over; without a candidate the pointer is null.
    const auto partner =
        std::ranges::find_if(linked, [](const Teleport* other) { return other->action != ActionType::enter; });
    nextPoint = partner == linked.end() ? nullptr : *partner;
}

void Teleport::OnEnable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.Add(this, &Teleport::OnStateChange);
}

void Teleport::Start() {
    if (particle) particle->gameObject().SetActive(false);
    CanTeleport();  // reports a missing partner before a ball finds it out
}

void Teleport::OnDisable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.RemoveAll(this);
}

// The lock would otherwise outlive a level that is left just after a jump, and stay set for good.
void Teleport::OnDestroy() {
    IsTeleporting() = false;
}

void Teleport::OnStateChange(LevelStateBase& state) {
    // The particles, hidden since Start, come on at the overview, or at Aiming.
    if (!particle || (state.State() != LevelState::Overview && state.State() != LevelState::Aiming)) return;
    particle->gameObject().SetActive(true);
    particle->Play();
}

bool Teleport::CanTeleport() const {
    // Relies on the order of the enumerators: twosides and enter pass, exit is refused. Both
    // refusals come before the partner check, so they log nothing.
    if (IsTeleporting() || action > ActionType::enter) return false;
    if (!nextPoint) Log::Error("[Obstacle] Teleport nextPoint == null! ({})", ParentName());
    return nextPoint != nullptr;
}

Vec3 Teleport::GetPosition() const {
    // Raised by one radius, so that the ball rests on the teleport's origin instead of being
    // centred in it.
    return transform().position() + Axis::UP * Ball::RADIUS;
}

void Teleport::MakeTeleportation(GameObject& ball) {
    // A refused ball stays where it is.
    if (!CanTeleport()) return SoundsAndMusicHolder::instance().PlaySound(SoundIds::TeleportCant);

    ball.transform().SetPosition(nextPoint->GetPosition());
    IsTeleporting() = true;
    // The callback captures nothing, since the lock belongs to no single teleport.
    Invoke(RESET_CALL, TIMEOUT_TIME, [] { IsTeleporting() = false; });
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::Teleport);
    for (const Teleport* end : {this, nextPoint.get()}) Art::PlayEffect(Art::Effect::Sparkle, end->GetPosition());
}

}  // namespace Golf::World
