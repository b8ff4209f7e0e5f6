#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {
class LevelController;
}

namespace Golf::App {

// What a quest level and a battle share: the controller, the camera, the touch surface and the drop below the course.
// The scene adds its interface, and its ball unless a battle brings that.
World::LevelController& AddLevelWorld(bool isMultiPlayer);

}  // namespace Golf::App
