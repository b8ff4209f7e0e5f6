#pragma once

#include "course/items/pickups/PickUpBase.h"

namespace Golf::World {

class DoorObstacle;

// Breaks one crystal of its door.
class PickUpKey final : public PickUpBase {
public:
    PickUpKey() : PickUpBase(PickUpType::Key) {}

    Handle<DoorObstacle> door;

    void SetDoor(DoorObstacle& owner);
    void PickUp(const std::string& tag) override;
};

}  // namespace Golf::World
