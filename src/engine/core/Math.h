#pragma once

#include <fmt/format.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: y up, +z forward, +x right. Angles are degrees; a yaw turns from +z towards +x.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 LEFT{-1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 DOWN{0, -1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Vec3 BACK{0, 0, -1};
}  // namespace Axis

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

// `t` is not clamped, so an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class V>
float SqrLength(const V& vector) {
    return glm::dot(vector, vector);
}

// The zero vector for one too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
bool IsFinite(Vec3 vector);

// Unsigned, 0..180; 0 when either vector has no length.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// The heading of a direction, -180..180, and the horizontal unit vector of a heading.
float YawOf(Vec3 direction);
Vec3 YawToDirection(float yaw);

Quat AngleAxis(float degrees, Vec3 axis);
// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);
Mat4 Trs(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine

// Vectors read "(1.00, 2.00, 3.00)" in the log.
template <glm::length_t N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<std::string_view> {
    auto format(const glm::vec<N, float>& vector, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f})", fmt::join(&vector[0], &vector[0] + N, ", "));
    }
};
