#pragma once

#include "engine/core/Math.h"

namespace Engine {

// An orthographic look at the world. Screen points are pixels with their origin at the bottom left.
struct View {
    Vec3 position;
    Quat rotation;
    float halfHeight = 2.5f;  // World units.
    Vec2 pixels;

    // Looks at `target` from a pitch and yaw in degrees.
    static View Orbit(Vec3 target, float pitch, float yaw, float halfHeight, Vec2 pixels);

    Vec3 right() const { return rotation * Axis::RIGHT; }
    Vec3 up() const { return rotation * Axis::UP; }
    Vec3 forward() const { return rotation * Axis::FORWARD; }
    float pixelsPerUnit() const { return pixels.y / (2 * halfHeight); }

    // z is the distance in front of the view.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;
    Mat4 worldToClip() const;
    // Whether any of the box between two corners may show.
    bool Sees(Vec3 min, Vec3 max) const;
    // The point at height `y` that shows at a screen point. The view must not be level.
    Vec3 ScreenToGround(Vec2 point, float y = 0) const;
};

}  // namespace Engine
