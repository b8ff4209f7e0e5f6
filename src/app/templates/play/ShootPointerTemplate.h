#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {
class ShootPointer;
}

namespace Golf::App {

// The arrow, the power's pill and the finger's ring, as a child of the ball.
World::ShootPointer& AddShootPointer(GameObject& ball);

}  // namespace Golf::App
