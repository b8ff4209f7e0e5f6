/*
 * Gives spheres and upright cylinders their bounding boxes, distances and farthest points by
 * direct formulas. Distances are negative inside, and the direction returned with them leads out
 * of the shape. Both measures are exact at any range, so they ignore the second argument. Outwards
 * supplies a unit direction even where the offset has no length.
 */
#include "engine/physics/shapes/RoundShapes.h"

#include <cmath>

namespace Engine {
namespace {

// The very centre has no way out of its own, and any will do.
Vec3 Outwards(Vec3 offset, float length) {
    return length > 0 ? offset / length : Vec3{1, 0, 0};
}

}  // namespace

SphereShape::SphereShape(Vec3 center, float radius) : center(center), radius(radius) {
    const Vec3 extent{radius, radius, radius};
    box = {center - extent, center + extent};
}

Proximity SphereShape::Measure(Vec3 point, float) const {
    const Vec3 offset = point - center;
    const float length = glm::length(offset);
    return {length - radius, Outwards(offset, length)};
}

Vec3 SphereShape::Support(Vec3 direction) const {
    return center + Outwards(direction, glm::length(direction)) * radius;
}

CylinderShape::CylinderShape(Vec3 center, float radius, float height)
    : center(center), radius(radius), halfHeight(height / 2) {
    const Vec3 extent{radius, halfHeight, radius};
    box = {center - extent, center + extent};
}

Proximity CylinderShape::Measure(Vec3 point, float) const {
    const Vec3 offset = point - center;
    const Vec3 level{offset.x, 0, offset.z};
    const float fromAxis = glm::length(level);
    const Proximity side{fromAxis - radius, Outwards(level, fromAxis)};
    // At exactly half height copysign still picks an end, so the normal is never zero.
    const Proximity cap{std::abs(offset.y) - halfHeight, {0, std::copysign(1.0f, offset.y), 0}};
    // Inside, the larger value is the shorter way out: with radius 1 and half height 1, a point
    // 0.5 from the axis and 0.8 up has -0.5 and -0.2, so the cap wins. Beside or above the solid,
    // the positive one wins.
    if (side.distance <= 0 || cap.distance <= 0) return side.distance > cap.distance ? side : cap;

    // Outside both, the nearest point is on the rim: 0.3 beyond the side and 0.4 above the cap
    // make 0.5. Both parts are positive, so the division is defined.
    const Vec3 fromRim = side.normal * side.distance + cap.normal * cap.distance;
    const float distance = glm::length(fromRim);
    return {distance, fromRim / distance, false};
}

Vec3 CylinderShape::Support(Vec3 direction) const {
    const Vec3 level{direction.x, 0, direction.z};
    // For a vertical direction any point of the cap is equally far, and Outwards picks one on the
    // rim.
    return center + Outwards(level, glm::length(level)) * radius + Vec3{0, std::copysign(halfHeight, direction.y), 0};
}

}  // namespace Engine
