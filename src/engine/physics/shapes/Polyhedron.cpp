/*
 * Builds convex solids from corner points and measures how far a point is from them. Both
 * factories fill the corners first, then add faces, which also collects the edges, and return null
 * if the result encloses no volume. Measure works from the face planes and turns to the edges only
 * where the planes give too short a distance. The corners' average, `middle`, lies inside a solid
 * and decides which way each face points.
 */
#include "engine/physics/shapes/Polyhedron.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Distances, and tilts in radians, below this are rounding noise.
constexpr float NOISE = 1e-5f;
// A tetrahedron, the simplest solid, has four.
constexpr size_t FEWEST_FACES = 4;

// Corner i of a box lies on the positive side of axis k when bit k of i is set.
constexpr std::array<std::array<int, 4>, 6> BOX_FACES{
    {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};

// A floor that is level but for rounding must be exactly level, or a ball on it would never lie quite still.
Vec3 WithoutNoise(Vec3 normal) {
    // A normal of (0.000004, 1, 0) becomes (0, 1, 0). The division restores unit length after
    // parts are dropped.
    const auto clean = [](float part) { return std::abs(part) < NOISE ? 0 : part; };
    const Vec3 cleaned{clean(normal.x), clean(normal.y), clean(normal.z)};
    return cleaned / glm::length(cleaned);
}

}  // namespace

std::unique_ptr<Polyhedron> Polyhedron::Box(Vec3 center, const std::array<Vec3, 3>& halfAxes) {
    std::vector<Vec3> points(8, center);
    for (size_t corner = 0; corner < points.size(); ++corner)
        for (size_t axis = 0; axis < halfAxes.size(); ++axis)
            points[corner] += (corner >> axis & 1) != 0 ? halfAxes[axis] : -halfAxes[axis];

    auto shape = std::make_unique<Polyhedron>(std::move(points));
    for (const auto& face : BOX_FACES) shape->AddFace(face);
    return shape->HasVolume() ? std::move(shape) : nullptr;
}

std::unique_ptr<Polyhedron> Polyhedron::Hull(std::vector<Vec3> points) {
    if (points.empty()) return nullptr;
    btConvexHullComputer hull;
    // The stride lets Bullet read the points in place, and the two zeros ask for no shrinking.
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // The hull's own corners are rounded to a grid, so only its topology is taken.
    auto shape = std::make_unique<Polyhedron>(std::move(points));
    std::vector<int> loop;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const auto* edge = first;
        loop.clear();
        do {
            // Maps the hull's corner back to the index of the point it came from, which is also
            // its index in the shape's corners.
            loop.push_back(hull.original_vertex_index[edge->getSourceVertex()]);
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        shape->AddFace(loop);
    }
    return shape->HasVolume() ? std::move(shape) : nullptr;
}

// Needs at least one point. Points inside the hull may stay in the list: they extend neither the
// box nor Support.
Polyhedron::Polyhedron(std::vector<Vec3> points) : corners(std::move(points)) {
    box = {corners.front(), corners.front()};
    for (const Vec3& corner : corners) {
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        middle += corner / static_cast<float>(corners.size());
    }
}

void Polyhedron::AddFace(std::span<const int> loop) {
    const Vec3 origin = corners[loop.front()];
    Vec3 area;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec3 from = corners[loop[i]];
        const Vec3 to = corners[loop[(i + 1) % loop.size()]];
        // The cross products add up to twice the face's area along its normal, so a unit square
        // gives length 2. Summing over the whole loop copes with corners that coincide or lie in
        // line.
        area += glm::cross(from - origin, to - origin);
        // The neighbouring face has the same edge.
        const bool isKnown = std::ranges::any_of(edges, [&](const Edge& edge) {
            // Exact comparison works because both faces copy the same stored corners.
            return (edge.start == from && edge.span == to - from) || (edge.start == to && edge.span == from - to);
        });
        // MeasureToEdges divides by the squared length, so an edge without length must stay out.
        if (!isKnown && SqrLength(to - from) > 0) edges.push_back({from, to - from});
    }
    // A face with almost no area has no reliable normal. The sign turns the normal away from the
    // middle, whichever way the loop runs.
    if (const float size = glm::length(area); size > NOISE * NOISE)
        faces.push_back({WithoutNoise(area / (glm::dot(area, origin - middle) < 0 ? -size : size)), origin});
}

bool Polyhedron::HasVolume() const {
    // In a flat shape the middle lies in the plane of a face, at height 0, and fails this.
    return faces.size() >= FEWEST_FACES &&
           std::ranges::all_of(faces, [&](const Face& face) { return face.HeightOf(middle) < -NOISE; });
}

// The highest face plane gives the distance. Inside, all heights are negative and the highest
// belongs to the nearest face. Outside it may fall short of the true distance, which is accepted
// beyond `exactWithin`.
Proximity Polyhedron::Measure(Vec3 point, float exactWithin) const {
    const Face* highest = nullptr;
    float height = std::numeric_limits<float>::lowest();
    for (const Face& face : faces) {
        if (const float above = face.HeightOf(point); above > height) {
            height = above;
            highest = &face;
        }
    }
    if (height > 0 && height <= exactWithin) {
        const Vec3 foot = point - highest->normal * height;
        // If the foot on the plane lies outside another face, the nearest point is on an edge. For
        // a cube of half size 0.5 and the point (1, 0.8, 0), the foot (0.5, 0.8, 0) is 0.3 above
        // the top, and the edge is about 0.58 away, not 0.5.
        if (std::ranges::any_of(faces, [&](const Face& face) { return face.HeightOf(foot) > NOISE; }))
            return MeasureToEdges(point);
    }
    return {height, highest->normal};
}

Proximity Polyhedron::MeasureToEdges(Vec3 point) const {
    Vec3 shortest;
    float shortestSquared = std::numeric_limits<float>::max();
    for (const Edge& edge : edges) {
        const Vec3 fromStart = point - edge.start;
        // The clamp keeps the nearest point between the edge's ends, so corners are covered too.
        const float along = std::clamp(glm::dot(fromStart, edge.span) / SqrLength(edge.span), 0.0f, 1.0f);
        const Vec3 offset = fromStart - edge.span * along;
        if (const float squared = SqrLength(offset); squared < shortestSquared) {
            shortestSquared = squared;
            shortest = offset;
        }
    }
    const float distance = std::sqrt(shortestSquared);
    // Compares the cosine of the angle without dividing. A direction this close to a face's normal
    // is reported as that face, with its cleaned normal.
    for (const Face& face : faces)
        if (glm::dot(face.normal, shortest) >= SAME_NORMAL * distance) return {distance, face.normal};
    // Measure comes here only for points above some face, so the distance is not zero.
    return {distance, shortest / distance, false};
}

Vec3 Polyhedron::Support(Vec3 direction) const {
    return std::ranges::max(corners, {}, [&](Vec3 corner) { return glm::dot(corner, direction); });
}

}  // namespace Engine
