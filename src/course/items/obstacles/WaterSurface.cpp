#include "course/items/obstacles/WaterSurface.h"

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

void WaterSurface::StartDrown() {
    Log::Info("[Obstacle] Water Start Drown");
    if (std::exchange(IsDrowning(), true)) return;
    for (WaterSurface* water : gameObject().root().GetComponentsInChildren<WaterSurface>(true)) water->SetDrowning();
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
