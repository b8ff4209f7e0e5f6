/*
 * Reduces a part to an upright rectangle on the ground plus a floor height, and tells whether two
 * such rectangles overlap.
 */
#include "course/authoring/Footprint.h"

#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

constexpr float OVERLAP_TOLERANCE = 0.005f;

}  // namespace

Footprint::Footprint(const TrackPartData& part) {
    const Vec3 centre = part.transform.localPosition;
    // A quarter turn may swap the sides or flip their signs, hence abs: 1 wide, 3 long gives
    // halves 1.5, 0.5.
    const Vec3 half = glm::abs(Euler(part.transform.localEulerAngles) * Vec3(part.width, 0, part.length)) / 2.0f;
    min = {centre.x - half.x, centre.z - half.z};
    max = {centre.x + half.x, centre.z + half.z};
    floor = centre.y + TrackPartBase::FLOOR_HEIGHT;
}

bool Footprint::Overlaps(const Footprint& other) const {
    const Vec2 shared = glm::min(max, other.max) - glm::max(min, other.min);
    return shared.x > OVERLAP_TOLERANCE && shared.y > OVERLAP_TOLERANCE;
}

}  // namespace Golf::World
