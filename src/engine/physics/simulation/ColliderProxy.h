#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/KinematicMover.h"
#include "engine/physics/shapes/Shape.h"

#include <memory>

namespace Engine {

// The physics world's record of an enabled collider. All but the first two members are valid once it has been synced.
struct ColliderProxy {
    Collider* collider = nullptr;
    int id = 0;  // Rises in the order of creation, and breaks every tie.
    bool isStale = false;
    bool isBall = false;
    std::unique_ptr<Shape> shape;  // Null without volume, and for a ball.
    Handle<KinematicMover> mover;
};

}  // namespace Engine
