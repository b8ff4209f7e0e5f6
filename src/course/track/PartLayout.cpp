/*
 * Turns a part's record into the flat plan that its meshes and colliders are built from. The
 * constructor first finds the walled runs of the sides, then fits the corner radii to them, then
 * goes round once, corner before side, collecting outline, walls, posts and brinks. That order
 * matters: joints are mitred between consecutive walls, so inner walls are appended only
 * afterwards. AddStepDown can add further brinks to a finished plan.
 */
#include "course/track/PartLayout.h"

#include <algorithm>
#include <cmath>

#include "course/track/PartSizes.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

using Wall = PartLayout::Wall;

constexpr int SIDES = PartLayout::SIDES;
constexpr float TOLERANCE = 0.002f;
constexpr int ARC_SEGMENTS = 12;
// A tighter corner would leave no room for the wall's inner face.
constexpr float MIN_RADIUS = 1.5f * WALL;

int Next(int index) {
    return (index + 1) % SIDES;
}

int Previous(int index) {
    return (index + SIDES - 1) % SIDES;
}

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// One side of the part's rectangle.
struct Edge {
    Vec2 start;
    Vec2 direction;
    float length = 0;
    bool isLedge = false;
    std::vector<Vec2> runs;  // the walled stretches, as distances (from, to) from the start

    Vec2 At(float distance) const { return start + direction * distance; }
    // The length of the wall that touches that end; 0 when there is none.
    float firstRun() const { return !runs.empty() && runs.front().x == 0 ? runs.front().y : 0; }
    // The exact comparisons hold because WalledRuns copies 0 and the length into the runs
    // unchanged.
    float lastRun() const { return !runs.empty() && runs.back().y == length ? length - runs.back().x : 0; }
};

// Doorways are measured from the middle of the side along the positive axis, runs from the side's
// start. The back and left sides run against their axis, so the sign flips them: on a back side of
// length 2, doorway (0.2, 0.6) becomes (0.8, 0.4) and is stored as the gap (0.4, 0.8).
std::vector<Vec2> WalledRuns(const Edge& edge, const std::vector<Vec2>& doorways) {
    const float sign = edge.direction.x + edge.direction.y;
    std::vector<Vec2> gaps;
    for (Vec2 doorway : doorways) {
        const Vec2 gap = doorway * sign + edge.length / 2;
        gaps.push_back({std::min(gap.x, gap.y), std::max(gap.x, gap.y)});
    }
    std::ranges::sort(gaps, {}, [](Vec2 gap) { return gap.x; });

    // A stub no longer than a wall is thick is only the end of the wall around the corner.
    std::vector<Vec2> runs;
    float reached = 0;
    for (Vec2 gap : gaps) {
        if (gap.x - reached > WALL + TOLERANCE) runs.push_back({reached, gap.x});
        // Overlapping doorways must not move this back, or a wall would start inside an opening.
        reached = std::max(reached, gap.y);
    }
    if (gaps.empty() || edge.length - reached > WALL + TOLERANCE) runs.push_back({reached, edge.length});
    return runs;
}

// Shrinks each radius to the walls on either side, and then two that share a side until both fit on it.
std::array<float, SIDES> FitRadii(const std::array<Edge, SIDES>& edges, const std::array<CornerData, SIDES>& corners) {
    std::array<float, SIDES> wanted{};
    for (int i = 0; i < SIDES; ++i) {
        // A wall that ends at a doorway keeps room for its post.
        const auto room = [](const Edge& edge, float run) { return run == edge.length ? run : run - WALL; };
        const Edge& before = edges[Previous(i)];
        // A side without a wall at this corner offers a run of 0, hence negative room, and so the
        // corner stays square.
        wanted[i] = std::min({corners[i].radius, room(edges[i], edges[i].firstRun()), room(before, before.lastRun())});
        if (wanted[i] < MIN_RADIUS) wanted[i] = 0;
    }
    std::array<float, SIDES> radii{};
    for (int i = 0; i < SIDES; ++i) {
        if (wanted[i] == 0) continue;
        // Scaling reads only the wanted radii, so the result does not depend on the order of the
        // corners. Two corners that want 0.6 each on a side of length 1 are scaled by 1 / 1.2 and
        // get 0.5 each.
        radii[i] = wanted[i] * std::min({1.0f, edges[i].length / (wanted[i] + wanted[Next(i)]),
                                         edges[Previous(i)].length / (wanted[i] + wanted[Previous(i)])});
    }
    return radii;
}

// From the end of the side before the corner to the start of `edge`.
Outline CornerPoints(const Edge& edge, float radius, bool isEdged) {
    if (radius == 0) return {edge.start};
    const Vec2 inward = LeftOf(edge.direction);
    const Vec2 centre = edge.start + (edge.direction + inward) * radius;
    const int segments = isEdged ? 1 : ARC_SEGMENTS;
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        // Angle 0 gives the point on the side before, a quarter turn the point on this side. An
        // edged corner has just these two, a rounded one 13.
        const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre - (edge.direction * std::cos(angle) + inward * std::sin(angle)) * radius);
    }
    return points;
}

void AddWall(std::vector<Wall>& walls, Vec2 from, Vec2 to, int piece) {
    // Also keeps normalize from a zero vector, as when two radii use up a whole side.
    if (glm::distance(from, to) < TOLERANCE) return;
    const Vec2 inward = LeftOf(glm::normalize(to - from));
    walls.push_back({{from, inward}, {to, inward}, piece});
}

void MitreJoints(std::vector<Wall>& walls) {
    for (size_t i = 0; i < walls.size(); ++i) {
        Wall::End& before = walls[i].to;
        Wall::End& after = walls[(i + 1) % walls.size()].from;
        if (glm::distance(before.point, after.point) > 2 * TOLERANCE) continue;
        // The projection of this vector on both inward directions is 1, so the inner faces meet at
        // full wall thickness: (1, 0) and (0, 1) yield (1, 1).
        const Vec2 mitre = (before.inward + after.inward) / (1 + glm::dot(before.inward, after.inward));
        before = after = {after.point, mitre, false};
    }
}

}  // namespace

PartLayout::PartLayout(const TrackPartData& record, TrackPartType type, const std::array<SideKind, SIDES>& sides,
                       const std::array<CornerData, SIDES>& corners)
    : size(record.width, record.length),
      wallHeight(record.boundHeight - TrackPartBase::FLOOR_HEIGHT),
      frontFloor(TrackPartBase::FLOOR_HEIGHT + (type == TrackPartType::LineUp ? record.height : 0)),
      backFloor(TrackPartBase::FLOOR_HEIGHT + (type == TrackPartType::LineDown ? record.height : 0)) {
    std::array<Edge, SIDES> edges;
    for (int i = 0; i < SIDES; ++i) {
        Edge& edge = edges[i];
        edge = {CORNER_SIGNS[i] * size / 2.0f, (CORNER_SIGNS[Next(i)] - CORNER_SIGNS[i]) / 2.0f, size[i % 2],
                sides[i] == SideKind::Open};
        const SideData* stored = record.FindSide(SIDE_TYPES[i]);
        if (sides[i] == SideKind::Wall) edge.runs = WalledRuns(edge, stored ? stored->doorways : std::vector<Vec2>());
    }

    const std::array<float, SIDES> radii = FitRadii(edges, corners);
    for (int i = 0; i < SIDES; ++i) {
        const Edge& edge = edges[i];
        const Edge& before = edges[Previous(i)];
        const auto addPost = [&](float distance, int piece) {
            posts.push_back({edge.At(distance) + LeftOf(edge.direction) * (WALL / 2), piece});
        };

        const Outline corner = CornerPoints(edge, radii[i], corners[i].isEdged);
        for (size_t k = 0; k < corner.size(); ++k) {
            if (k > 0) AddWall(walls, corner[k - 1], corner[k], FIRST_CORNER + i);
            // When radii use up a side, one corner ends where the next begins; a repeated point
            // would give Contains an edge without direction.
            if (outline.empty() || glm::distance(outline.back(), corner[k]) > TOLERANCE) outline.push_back(corner[k]);
        }
        // The inside of a turn: the neighbours' walls end on either side of this corner.
        if (edge.firstRun() == 0 && before.lastRun() == 0 && !edge.isLedge && !before.isLedge) {
            addPost(WALL / 2, FIRST_CORNER + i);
        }

        // A ledge has no runs, so both its corners are square and the brink can span the whole
        // side.
        if (edge.isLedge) AddWall(brinks, edge.start, edge.At(edge.length), i);
        for (Vec2 run : edge.runs) {
            const bool startsAtCorner = run.x == 0;
            const bool endsAtCorner = run.y == edge.length;
            AddWall(walls, edge.At(startsAtCorner ? radii[i] : run.x),
                    edge.At(endsAtCorner ? edge.length - radii[Next(i)] : run.y), i);
            if (!startsAtCorner) addPost(run.x + WALL / 2, i);
            if (!endsAtCorner) addPost(run.y - WALL / 2, i);
        }
    }
    if (glm::distance(outline.front(), outline.back()) <= TOLERANCE) outline.pop_back();
    MitreJoints(walls);

    for (const InnerWallData& wall : record.innerWalls) {
        // The record's line is the middle of the wall, while a Wall is kept by its outer face,
        // half a thickness to the right.
        const Vec2 toOuterFace = LeftOf(Normalized(wall.to - wall.from)) * (-WALL / 2);
        AddWall(walls, wall.from + toOuterFace, wall.to + toOuterFace, INNER_WALLS);
    }
}

void PartLayout::AddStepDown(Area lower) {
    for (int i = 0; i < SIDES; ++i) {
        const Vec2 start = CORNER_SIGNS[i] * size / 2.0f;
        const Vec2 direction = (CORNER_SIGNS[Next(i)] - CORNER_SIGNS[i]) / 2.0f;
        // The area is in this part's frame. Clamping slides the start along the edge if the area
        // reaches it, and pulls it sideways if not.
        const Vec2 from = glm::clamp(start, lower.min, lower.max);
        const Vec2 to = glm::clamp(start + direction * size, lower.min, lower.max);
        const bool isShared = std::abs(glm::dot(from - start, LeftOf(direction))) <= TOLERANCE;
        // Both ends are drawn in by WALL, so a shorter overlap would turn the brink round.
        if (isShared && glm::distance(from, to) > 2 * WALL)
            AddWall(brinks, from + direction * WALL, to - direction * WALL, i);
    }
}

bool PartLayout::Contains(Vec2 point, float margin) const {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 inward = LeftOf(glm::normalize(outline[(i + 1) % outline.size()] - outline[i]));
        // Needs the outline convex and counter-clockwise: being far enough left of each edge then
        // means being inside.
        if (glm::dot(point - outline[i], inward) < margin) return false;
    }
    return true;
}

Vec3 PartLayout::At(Vec2 point, float lift) const {
    // The height runs evenly from front to back: with a length of 4, y = -1 lies a quarter of the
    // way.
    return {point.x, Lerp(frontFloor, backFloor, point.y / size.y + 0.5f) + lift, point.y};
}

Ring PartLayout::At(const Outline& points, float lift) const {
    Ring ring;
    for (Vec2 point : points) ring.push_back(At(point, lift));
    return ring;
}

}  // namespace Golf::World
