#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

// The cosine of half a degree: two normals closer than this are the same.
inline constexpr float SAME_NORMAL = 0.99996192f;

struct ShapeBounds {
    Vec3 min;
    Vec3 max;

    bool IsWithin(Vec3 point, float reach) const {
        return point.z + reach >= min.z && point.z - reach <= max.z && point.x + reach >= min.x &&
               point.x - reach <= max.x && point.y + reach >= min.y && point.y - reach <= max.y;
    }
};

// Where a point stands towards the nearest spot of a surface.
struct Proximity {
    float distance = 0;  // Negative inside.
    Vec3 normal;         // Outwards.
    bool isFace = true;  // False at an edge or a corner.
};

// A convex volume in world space.
class Shape {
public:
    struct SweepHit {
        float distance = 0;
        Vec3 normal;
    };

    virtual ~Shape() = default;

    const ShapeBounds& bounds() const { return box; }

    // Beyond `exactWithin` the distance may be too short and the normal rough, which is much cheaper.
    virtual Proximity Measure(Vec3 point, float exactWithin) const = 0;
    // The point of the shape that lies furthest in a direction.
    virtual Vec3 Support(Vec3 direction) const = 0;

    // Moves a sphere (a ray has radius 0) along a unit direction. One whose centre starts inside hits nothing.
    std::optional<SweepHit> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;
    bool Overlaps(const Shape& other) const;

protected:
    ShapeBounds box;
};

}  // namespace Engine
