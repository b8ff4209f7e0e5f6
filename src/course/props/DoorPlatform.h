#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// A door that slides open once enough keys with its id are reported on the event bus.
class DoorPlatform final : public Component {
public:
    Vec3 pos2;  // the open local position
    int keyCount = 0;
    int DoorId = 0;
    float duration = 0;  // twice the seconds that opening takes

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnKey(int id);
    Routine Open();

    Vec3 pos1;
};

// Marks an object as a key of the sliding door with this id.
class DoorKey final : public Component {
public:
    int doorKey = 0;
};

}  // namespace Golf::World
