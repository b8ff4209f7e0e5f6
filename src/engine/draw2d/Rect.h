#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

// Distances inwards from the four edges of a rectangle; negative ones reach outwards.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
};

// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return At({0.5f, 0.5f}); }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The point at that share of the width and height: (0, 0) is bottom left, (1, 1) top right.
    Vec2 At(Vec2 share) const { return {min.x + width() * share.x, min.y + height() * share.y}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Rect Inset(const Insets& by) const {
        return {{min.x + by.left, min.y + by.bottom}, {max.x - by.right, max.y - by.top}};
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
