#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

// A solid or trigger that a ball met in some substep of a step.
struct BallTouch {
    int id = 0;
    bool isTrigger = false;
    Collision collision;  // Of a trigger, only the collider.
};

}  // namespace Engine
