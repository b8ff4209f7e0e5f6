#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider;

// A touch between two solids, as one of them is told about it.
struct Collision {
    Handle<Collider> collider;  // The other one.
    Vec3 point;                 // Where they first met in the step, in the world.
    Vec3 normal;                // Points away from the other one.
    float closingSpeed = 0;     // Along the normal, just before they met.
};

}  // namespace Engine
