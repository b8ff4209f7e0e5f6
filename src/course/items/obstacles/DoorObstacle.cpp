/*
 * Links a door to its keys and runs it from sealed to open. Start hides the crystals and effects,
 * and the seal appears with the level's overview. Each key handed to TryOpenDoor is struck off the
 * list and breaks the front crystal; the door opens when the crystals run out.
 */
#include "course/items/obstacles/DoorObstacle.h"

#include "course/camera/CameraController.h"
#include "course/items/pickups/PickUpKey.h"
#include "course/level/LevelController.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float TOUCH_EFFECT_LIFT = 0.02f;
constexpr float BURST_LIFT = 0.1f;
// Seconds for which the camera shows the last crystal, and that it needs to get there.
constexpr float SHOW_TIME = 1;
constexpr float CAMERA_TRAVEL_TIME = 0.3f;

}  // namespace

void DoorObstacle::OnUpdatePart() {
    const std::vector<PickUpKey*> linked = FindLinked<PickUpKey>();
    // The list is refilled before the rebuild, so that the recipe finds the present keys when it
    // makes the crystals.
    Keys.assign(linked.begin(), linked.end());
    Reassemble();
}

void DoorObstacle::OnEnable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.Add(this, &DoorObstacle::OnStateChange);
}

void DoorObstacle::Start() {
    wall->SetActive(true);
    // Each key learns its door here, so the links must have been found before Start.
    for (PickUpKey* key : Keys) {
        if (key) key->SetDoor(*this);
    }
    if (Keys.empty()) Log::Error("[Obstacle] Door's list of Keys == null! ({})", ParentName());

    InitDoors();
    for (ParticleSystem* effect : {effectWall.get(), effectTouch.get(), effectDestroy.get()})
        VisibleEffect(effect, false, false);
    // A door outside a level, or added to a running one, has no overview to wait for.
    if (!LevelController::isExist() || LevelController::instance().state() != LevelState::None) ShowSeal();
}

void DoorObstacle::OnDisable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.RemoveAll(this);
}

void DoorObstacle::OnStateChange(LevelStateBase& state) {
    if (state.State() == LevelState::Overview) ShowSeal();
}

void DoorObstacle::InitDoors() {
    for (const auto& crystal : DoorCrystals) crystal->gameObject().SetActive(false);
}

void DoorObstacle::ShowSeal() {
    for (const auto& crystal : DoorCrystals) crystal->gameObject().SetActive(true);
    VisibleEffect(effectWall, true, true);
    VisibleEffect(effectTouch, true, false);
    VisibleEffect(effectDestroy, true, false);
}

void DoorObstacle::OnTouch(Vec3 point) {
    VisibleEffect(effectTouch, true, true, point + Axis::UP * TOUCH_EFFECT_LIFT);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::DoorHit);
}

void DoorObstacle::TryOpenDoor(PickUpKey* key) {
    // Only a key still on the list counts, so null, a stranger or a key used before breaks
    // nothing.
    if (key && std::erase(Keys, key) > 0) StartCoroutine(BreakCrystal());
}

Routine DoorObstacle::BreakCrystal() {
    if (DoorCrystals.empty()) {
        Log::Warning("[Obstacle] Door's list of Crystals is empty! ({})", ParentName());
        co_return;
    }
    // The crystal leaves the list before any wait, so a second key arriving meanwhile takes the
    // next one. With two crystals, the first key bursts one at once; the second empties the list,
    // opens the door and bursts its crystal 0.3 s later.
    const Handle<Animator> crystal = DoorCrystals.front();
    DoorCrystals.erase(DoorCrystals.begin());
    if (DoorCrystals.empty()) {
        if (LevelController::isExist()) {
            LevelController::instance().cameraController().ShowObject(crystal->gameObject(), SHOW_TIME);
        }
        // The wall goes before the wait, so the way is clear and IsOpen() true while the camera is
        // still travelling.
        Open();
        co_await Seconds(CAMERA_TRAVEL_TIME);
    }
    crystal->SetTrigger(DESTROY_TRIGGER);
    VisibleEffect(effectDestroy, true, true, crystal->transform().position() + Axis::UP * BURST_LIFT);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::DoorOpens);
}

void DoorObstacle::Open() {
    Log::Info("[Obstacle] Door is Open! ({})", ParentName());
    wall->SetActive(false);
    if (leaf) leaf->SetTrigger(OPEN_TRIGGER);
    VisibleEffect(effectWall, true, false);
}

void DoorObstacle::AppearSounds() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::DoorHit);
}

// A null effect is skipped. Hiding ignores play and position; showing without play leaves the
// object active but stopped, ready for a later burst.
void DoorObstacle::VisibleEffect(ParticleSystem* effect, bool visible, bool play, std::optional<Vec3> position) {
    if (!effect) return;
    effect->gameObject().SetActive(visible);
    if (!visible) return;
    if (!play) return effect->Stop();
    if (position) effect->transform().SetPosition(*position);
    effect->Play();
}

}  // namespace Golf::World
