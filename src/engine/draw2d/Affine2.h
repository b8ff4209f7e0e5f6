#pragma once

#include <cmath>
#include <optional>

#include "engine/draw2d/Rect.h"

namespace Engine {

// A mapping of the plane: where the two axes and the origin end up.
struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine2 Scaled(float scale, Vec2 origin) { return {{scale, 0}, {0, scale}, origin}; }

    Vec2 Turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return Turn(point) + origin; }
    Affine2 operator*(const Affine2& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
    }

    // The larger of the two axes' scales.
    float scale() const { return std::max(std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)); }
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    // The point that maps onto `point`; none while the plane is scaled to nothing.
    std::optional<Vec2> Unmap(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return std::nullopt;
        const Vec2 p = point - origin;
        return Vec2{(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
    }

    // The upright rectangle around the mapped `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::Around((*this)(rect.centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                     std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

}  // namespace Engine
