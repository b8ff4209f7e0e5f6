/*
 * Answers two questions about outlines on the ground: whether a point is inside, and how far it is
 * from the line.
 */
#include "app/templates/map/MapGround.h"

#include <limits>

namespace Golf::App::MapGround {

bool Contains(const Outline& outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // An edge counts only if its ends lie on different sides of the height, so level edges
        // never reach the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) {
            isInside = !isInside;
        }
    }
    return isInside;
}

float DistanceTo(const Outline& points, Vec2 point, bool isClosed) {
    float nearest = std::numeric_limits<float>::infinity();
    // An open line skips the edge from last to first; without edges the distance stays infinite.
    for (std::size_t i = isClosed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = points[(i + points.size() - 1) % points.size()];
        const Vec2 along = points[i] - from;
        const float share = InverseLerp(0, SqrLength(along), glm::dot(point - from, along));
        nearest = std::min(nearest, glm::distance(point, from + along * share));
    }
    return nearest;
}

}  // namespace Golf::App::MapGround
