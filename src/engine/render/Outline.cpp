/*
 * Makes flat outlines, reshapes them, lifts them to a height and cuts them into triangles. Offset
 * and the ear test rely on counter-clockwise order: Triangulate establishes it for itself, while
 * callers of Offset must do so beforehand. CornerAt treats an outline as closed by wrapping at
 * both ends.
 */
#include "engine/render/Outline.h"

#include <algorithm>
#include <cmath>

namespace Engine::Outlines {
namespace {

// Keeps the spike at a sharp corner of an offset outline short.
constexpr float MITRE_LIMIT = 0.4f;
// Turns this close to zero count as straight.
constexpr float NO_AREA = 1e-9f;

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
}

// Twice the area: positive when the three run counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point with the one before and the one after it.
std::array<Vec2, 3> CornerAt(const Outline& outline, size_t i) {
    const size_t count = outline.size();
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

bool IsEar(const Outline& outline, size_t i) {
    const auto corner = CornerAt(outline, i);
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    const auto isInside = [&](Vec2 p) {
        // Compares by value, so another point lying exactly on one of the corners does not block
        // the ear.
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) >= -NO_AREA && Turn(b, c, p) >= -NO_AREA && Turn(c, a, p) >= -NO_AREA;
    };
    // An ear bulges outwards and has no other point in it or on its edges, so cutting it off
    // leaves the rest intact.
    return Turn(a, b, c) > NO_AREA && std::ranges::none_of(outline, isInside);
}

}  // namespace

Outline Circle(float radius, int sides, Vec2 centre, float turn) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(centre + Polar(radius, turn + 360.0f * i / sides));
    return outline;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
    // Just short of half a side, so that neighbouring corners never share a point.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    if (radius <= 0) return Rectangle(size);
    Outline outline;
    // Rectangle begins at the lower left corner, whose arc runs from 180 degrees (left) to 270
    // (down). Each further corner starts a quarter turn later.
    float start = 180;
    for (const Vec2& centre : Rectangle(size - 2 * radius)) {
        // Both ends of the arc are included, so 4 segments give 5 points per corner and 20 in all.
        // The count must be at least 1, as it divides the arc.
        for (int i = 0; i <= cornerSegments; ++i) {
            outline.push_back(centre + Polar(radius, start + 90.0f * i / cornerSegments));
        }
        start += 90;
    }
    return outline;
}

Outline Star(float outerRadius, float innerRadius, int points) {
    // Starting at 90 degrees puts the first outer point at the top; odd indices then become the
    // inner points.
    Outline outline = Circle(1, 2 * points, {}, 90);
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline CounterClockwise(Outline outline) {
    float area = 0;
    // Signed areas add up over the fan, so the sum has the right sign for a concave outline too.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Offset(const Outline& outline, float distance) {
    // The normal on the right of the edge: a bottom edge running towards +x gives (0, -1).
    const auto outward = [](Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); };
    Outline moved;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, point, after] = CornerAt(outline, i);
        const Vec2 a = outward(before, point);
        const Vec2 b = outward(point, after);
        // Moves the point so that both its edges shift by `distance`. At a square corner with
        // normals (0, -1) and (1, 0), the divisor is 1 and a distance of 0.1 moves it by (0.1,
        // -0.1). As a corner sharpens the divisor nears 0, hence the limit.
        moved.push_back(point + (a + b) * distance / std::max(MITRE_LIMIT, 1 + glm::dot(a, b)));
    }
    return moved;
}

Outline Smooth(Outline outline, int passes, bool isClosed) {
    // Each pass replaces corners with points a quarter and three quarters along every segment,
    // which doubles the count: 4 points become 8, open or closed.
    for (; passes > 0 && outline.size() > 2; --passes) {
        Outline cut;
        if (!isClosed) cut.push_back(outline.front());
        // An open outline skips index 0, whose segment would join the last point to the first.
        for (size_t i = isClosed ? 0 : 1; i < outline.size(); ++i) {
            const Vec2 before = CornerAt(outline, i)[0];
            cut.push_back(Lerp(before, outline[i], 0.25f));
            cut.push_back(Lerp(before, outline[i], 0.75f));
        }
        if (!isClosed) cut.push_back(outline.back());
        outline = std::move(cut);
    }
    return outline;
}

Ring AtHeight(const Outline& outline, float y) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline) {
    Outline rest = CounterClockwise(outline);
    // A repeated neighbour makes a corner without area, which could never be an ear.
    rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
    std::vector<std::array<Vec2, 3>> triangles;
    // Going on past each ear, rather than from the start, avoids fans of slivers, which are slow to draw.
    for (size_t i = 0, misses = 0; rest.size() > 2 && misses < rest.size(); i = (i + 1) % rest.size()) {
        // A whole round without an ear ends the loop, so an outline that cannot be cut up
        // completely returns the triangles found so far.
        if (!IsEar(rest, i)) {
            ++misses;
            continue;
        }
        triangles.push_back(CornerAt(rest, i));
        rest.erase(rest.begin() + static_cast<ptrdiff_t>(i));
        // Removing a point changes its neighbours' corners, so those that failed before deserve
        // another try.
        misses = 0;
    }
    return triangles;
}

}  // namespace Engine::Outlines
