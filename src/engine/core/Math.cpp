/*
 * Supplies angle, vector and rotation helpers that take and return degrees, with radians only
 * inside. Both Angle overloads go through AngleBetween, while DeltaAngle and EulerAngles wrap
 * through Repeat. AngleAxis and LookRotation normalize their input, so callers need not pass unit
 * vectors.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <class V>
float AngleBetween(V a, V b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

}  // namespace

float Repeat(float value, float length) {
    // Floor rounds down, so -30 over 360 wraps to 330. A tiny negative value can round up to
    // length itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn comes out as
    // 180, never -180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Angle(Vec2 a, Vec2 b) {
    return AngleBetween(a, b);
}

float Angle(Vec3 a, Vec3 b) {
    return AngleBetween(a, b);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // The arc cosine of the dot product would lose a fiftieth of a degree near 0 and 180.
    const Vec3 normal = glm::cross(from, to);
    const float angle = std::atan2(glm::length(normal), glm::dot(from, to)) * RAD_TO_DEG;
    // From +z to +x the normal is +y, so the angle about UP is +90, in line with YawOf.
    return glm::dot(axis, normal) < 0 ? -angle : angle;
}

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

Vec3 YawToDirection(float yaw) {
    return {std::sin(yaw * DEG_TO_RAD), 0, std::cos(yaw * DEG_TO_RAD)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // With Euler's order, forward.y is -sin x, while right.y and up.y are sin z and cos z, both
    // times cos x, which atan2 cancels.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn; it goes to the yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = radians * RAD_TO_DEG;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // With forward along up the cross product vanishes, so forward's own components, shifted
    // round, stand in for up: (0, 1, 0) uses (0, 0, 1).
    if (right == Vec3(0)) right = Normalized(glm::cross(Vec3(forward.z, forward.x, forward.y), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes applies the scale first, then the rotation, then the position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
