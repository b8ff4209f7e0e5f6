/*
 * Derives a prop's motion during a physics step from the poses its transform had at two successive
 * BeginStep calls. BeginStep splits the change into a shift and a turn about the object's origin,
 * and the other queries replay that motion for a moment given as the share of the step still to
 * come. `position` is the pose at the step's end, so earlier origins are found by going back along
 * `shift`.
 */
#include "engine/physics/KinematicMover.h"

#include "engine/core/Time.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace Engine {
namespace {

// No prop gets this far in a step by moving: it was put there.
constexpr float JUMP_DISTANCE = 0.25f;
constexpr float JUMP_ANGLE = 30 * DEG_TO_RAD;
constexpr float SMALLEST_TURN = 1e-6f;

}  // namespace

void KinematicMover::BeginStep() {
    const Vec3 oldPosition = std::exchange(position, transform().position());
    const Quat oldRotation = std::exchange(rotation, transform().rotation());
    shift = position - oldPosition;

    const Quat turn = rotation * glm::conjugate(oldRotation);
    // A quaternion and its negative are the same rotation; taking the sign of w picks the shorter
    // way round.
    const Vec3 along = Vec3(turn.x, turn.y, turn.z) * std::copysign(1.0f, turn.w);
    const float halfSine = glm::length(along);
    const bool turns = halfSine > SMALLEST_TURN;
    // Below the threshold the length is too small to divide by, so any unit axis serves with an
    // angle of 0.
    axis = turns ? along / halfSine : Axis::UP;
    angle = turns ? 2 * std::atan2(halfSine, std::abs(turn.w)) : 0;

    // The exchange comes first so that hasPose is set whatever the other tests say. Without an
    // earlier pose the shift is meaningless and counts as a jump.
    const bool jumps = !std::exchange(hasPose, true) || glm::length(shift) > JUMP_DISTANCE || angle > JUMP_ANGLE;
    moving = !jumps && (turns || shift != Vec3(0));
}

Vec3 KinematicMover::ToStepEnd(Vec3 point, float remaining) const {
    // The point's offset from the origin of that moment is turned by the rest of the angle and set
    // on the final origin. With position x = 1, shift 0.2, no turn and half the step left, the
    // origin is at 0.9, so a point at 1.4 ends at 1.5.
    return position + glm::angleAxis(angle * remaining, axis) * (point - (position - shift * remaining));
}

Vec3 KinematicMover::FromStepEnd(Vec3 direction, float remaining) const {
    return glm::angleAxis(-angle * remaining, axis) * direction;
}

Vec3 KinematicMover::VelocityAt(Vec3 point, float remaining) const {
    return (shift + glm::cross(axis * angle, point - (position - shift * remaining))) / Time::FIXED_DELTA_TIME;
}

float KinematicMover::TravelWithin(float reach) const {
    // A turn moves a point along an arc of at most angle * reach, and the straight path is no
    // longer than that.
    return glm::length(shift) + angle * reach;
}

void KinematicMover::OnEnable() {
    // The stored pose may be from long before, so the first step after enabling must not sweep
    // from it.
    Jump();
    PhysicsWorld::Current().Add(*this);
}

void KinematicMover::OnDisable() {
    moving = false;
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace Engine
