/*
 * Tells the door when the player's own ball takes the key, then uses the key up.
 */
#include "course/items/pickups/PickUpKey.h"

#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/DoorObstacle.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

void PickUpKey::SetDoor(DoorObstacle& owner) {
    door = owner;
}

void PickUpKey::PickUp(const std::string& tag) {
    if (tag != TagsConstantList::ball) return;
    // A key without a door can still be collected.
    if (door) door->TryOpenDoor(this);
    UseUp();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::KeyPickUp);
}

}  // namespace Golf::World
