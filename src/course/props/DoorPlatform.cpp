/*
 * Counts down matching key events, then eases the door from its starting local position to pos2 in
 * a coroutine.
 */
#include "course/props/DoorPlatform.h"

#include "engine/core/Time.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

void DoorPlatform::OnEnable() {
    EventsController::AddListener(EventsType::PickUpDoorKey, this, &DoorPlatform::OnKey);
}

void DoorPlatform::OnDisable() {
    EventsController::RemoveListener(EventsType::PickUpDoorKey, this, &DoorPlatform::OnKey);
}

void DoorPlatform::Start() {
    pos1 = transform().localPosition();
}

void DoorPlatform::OnKey(int id) {
    // With keyCount 2, the second matching key opens the door; keys with another id leave the
    // count alone.
    if (id == DoorId && --keyCount <= 0) StartCoroutine(Open());
}

Routine DoorPlatform::Open() {
    // Only the sine's first quarter is used, so the door sets off fast and slows towards pos2.
    for (float timer = 0; timer < duration / 2; timer += Time::deltaTime()) {
        transform().SetLocalPosition(Lerp(pos1, pos2, std::sin(PI * timer / duration)));
        co_await NextFrame();
    }
}

}  // namespace Golf::World
