#pragma once

namespace Engine {

// How a surface treats a ball. A ball slides without friction, so this is all that it can feel.
struct PhysicsMaterial {
    float restitution = 0;  // Share of the closing speed that a bounce gives back.
    float dragScale = 1;    // Factor on the ball's drag while it rolls on this surface.

    static constexpr PhysicsMaterial Ground() { return {}; }
    static constexpr PhysicsMaterial Wall() { return {.restitution = 0.85f}; }
    static constexpr PhysicsMaterial Ice() { return {.dragScale = 0.35f}; }
};

}  // namespace Engine
