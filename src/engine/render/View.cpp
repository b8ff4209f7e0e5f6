/*
 * Converts between world and screen for an orthographic view, and tests what it can show. Screen
 * offsets count from the middle of the picture, and one scale, pixelsPerUnit, serves both
 * directions.
 */
#include "engine/render/View.h"

#include <cmath>

namespace Engine {
namespace {

// Things are drawn from this far behind the view to this far in front of it.
constexpr float DEPTH_REACH = 200;

}  // namespace

View View::Orbit(Vec3 target, float pitch, float yaw, float halfHeight, Vec2 pixels) {
    return {target, Euler(pitch, yaw, 0), halfHeight, pixels};
}

Vec3 View::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::inverse(rotation) * (point - position);
    return {pixels / 2.0f + Vec2(local) * pixelsPerUnit(), local.z};
}

Ray View::ScreenToRay(Vec2 point) const {
    return {position + rotation * Vec3((point - pixels / 2.0f) / pixelsPerUnit(), 0), forward()};
}

Vec3 View::ScreenToGround(Vec2 point, float y) const {
    const Ray ray = ScreenToRay(point);
    // Solves for the distance at which the ray reaches height `y`; a level view would divide by
    // zero.
    return ray.GetPoint((y - ray.origin.y) / ray.direction.y);
}

Mat4 View::worldToClip() const {
    // The inverse maps the view's box to -1 to 1 on each axis. With halfHeight 2.5 and 1600 x 800
    // pixels, half the width is 5.
    return glm::inverse(Trs(position, rotation, {halfHeight * pixels.x / pixels.y, halfHeight, DEPTH_REACH}));
}

bool View::Sees(Vec3 min, Vec3 max) const {
    const Vec3 centre = (min + max) / 2.0f - position;
    const auto reaches = [&](Vec3 axis, float halfSize) {
        // The dot product with the absolute axis is the box's half extent along it, so touching
        // the edge counts as seen. Depth is not tested.
        return std::abs(glm::dot(centre, axis)) <= halfSize + glm::dot((max - min) / 2.0f, glm::abs(axis));
    };
    return reaches(up(), halfHeight) && reaches(right(), halfHeight * pixels.x / pixels.y);
}

}  // namespace Engine
