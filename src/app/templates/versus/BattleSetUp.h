#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// Adds the battle manager and its online client to an object that lasts for the run, and shows them to the course.
void AddBattleManager(GameObject& object);

}  // namespace Golf::App
