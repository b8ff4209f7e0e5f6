/*
 * Keeps one flag, shared by the water surfaces, that tells whether a ball is sinking. StartDrown
 * raises it and turns the water colliders of the whole track into triggers, so that the ball falls
 * through. ResetTimeout lowers it and makes a collider solid again, after TIMEOUT_TIME or as soon
 * as the level is back at aiming.
 */
#include "course/items/obstacles/WaterSurface.h"

#include "course/level/LevelController.h"
#include "course/track/TrackConstructor.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

struct Drowning {
    bool isUnderWay = false;
};

}  // namespace

bool& WaterSurface::IsDrowning() {
    return PerRun<Drowning>().isUnderWay;
}

void WaterSurface::OnEnable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.Add(this, &WaterSurface::OnStateChange);
}

void WaterSurface::OnDisable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.RemoveAll(this);
}

// The player may shoot again before the timeout, and that ball would drop through water that it should skim.
void WaterSurface::OnStateChange(LevelStateBase& state) {
    // IsInvoking holds only while this surface waits for its timeout, so one that is closed
    // already is left alone.
    if (state.State() != LevelState::Aiming || !IsInvoking()) return;
    CancelInvoke();
    ResetTimeout();
}

void WaterSurface::StartDrown() {
    Log::Info("[Obstacle] Water Start Drown");
    // The exchange returns the old value: a second call during the same sinking ends here, and
    // neither the timeouts nor the sounds start again.
    if (std::exchange(IsDrowning(), true)) return;
    for (WaterSurface* water : gameObject().GetComponentInParent<TrackConstructor>()->waterList()) {
        if (water) water->SetDrowning();
    }
    SoundsAndMusicHolder::instance().StopSound(SoundIds::WaterSlide);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::WaterDrown);
}

void WaterSurface::SetDrowning() {
    colliderWater->SetIsTrigger(true);
    Invoke("ResetTimeout", TIMEOUT_TIME, [this] { ResetTimeout(); });
}

void WaterSurface::ResetTimeout() {
    IsDrowning() = false;
    colliderWater->SetIsTrigger(false);
}

}  // namespace Golf::World
