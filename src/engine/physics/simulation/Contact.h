#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct ColliderProxy;

// Seconds. A step is ten of these, so that the fastest ball moves less than its radius between two looks.
inline constexpr float SUBSTEP = 0.002f;
inline constexpr int SUBSTEPS = 10;

// A solid that a ball touches, or nearly touches, in one substep.
struct Contact {
    static constexpr float RANGE = 0.02f;          // Contacts are known from this gap on.
    static constexpr float GROUNDED_GAP = 0.005f;  // Nearer than this, the ball is held to touch.
    static constexpr float STEEPEST_FLOOR = 0.5f;  // The y of a normal; anything steeper is a wall.

    const ColliderProxy* proxy = nullptr;
    Vec3 point;
    Vec3 normal;
    Vec3 surfaceVelocity;
    float gap = 0;  // Negative when they overlap.
    bool isFace = true;

    bool IsFloor() const { return isFace && normal.y > STEEPEST_FLOOR; }
    float ClosingSpeed(Vec3 velocity) const { return glm::dot(surfaceVelocity - velocity, normal); }
};

}  // namespace Engine
