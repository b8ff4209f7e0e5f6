/*
 * Draws a part's plan as white shapes by adding faces to a mesh builder. Heights are mostly given
 * relative to the floor and go through the plan's At, so that shapes follow a slope. Walls, trim
 * and brinks are profiles swept along straight stretches, while the floor's edge, body and keel
 * are bands around the outline that meet at shared heights. Floor and slope bands are cut from the
 * outline by clipping convex polygons.
 */
#include "course/track/PartMeshes.h"

#include <algorithm>
#include <cmath>

#include "course/track/PartSizes.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World::PartMeshes {
namespace {

using Wall = PartLayout::Wall;

constexpr Color WHITE = Color::White();
constexpr float CHAMFER = 0.02f;
// Wall and trim stand a little proud of the body.
constexpr float OVERHANG = 0.012f;
// These heights are shared borders: walls start at TRIM_TOP, the stripe reaches from there to
// TRIM_BOTTOM, the body to KEEL_TOP and the keel on down to BODY_DEPTH. Moving one moves both
// neighbours, so no gap opens.
constexpr float TRIM_TOP = -0.01f;
constexpr float TRIM_BOTTOM = -0.065f;
constexpr float KEEL_TOP = -0.2f;

constexpr float SHADE_WIDTH = 0.1f;
constexpr float SHADE_ALPHA = 0.3f;
constexpr float SLOPE_BAND_LENGTH = 0.2f;
constexpr float SLOPE_FOOT_ALPHA = 0.52f;
// An edge that faces away from the camera would not show at all without a painted line.
constexpr float BRINK_WIDTH = 0.045f;
// Lies above the slope bands at half PAINT_LIFT and the wall shade at one, so that the three do
// not fight for the same depth.
constexpr float BRINK_LIFT = 2 * PAINT_LIFT;

// The cup brings its own lip, which covers the edge of this opening.
constexpr float CUP_OPENING = 0.16f;
constexpr int CUP_SIDES = 16;

constexpr float POST_WIDTH = 0.135f;
constexpr float POST_RISE = 0.03f;  // above the wall
constexpr Vec3 CAP_SIZE{0.155f, 0.05f, 0.155f};
constexpr float CAP_CHAMFER = 0.028f;

constexpr float PILLAR_WIDTH = 0.56f;
constexpr float PILLAR_SPACING = 1.6f;
constexpr float PILLAR_COURSE = 0.4f;  // the height of one stone
constexpr float MORTAR = 0.026f;
constexpr Color MORTAR_TINT{0.92f, 0.85f, 0.86f};
constexpr float CAPITAL_WIDTH = 0.8f;
constexpr float CAPITAL_HEIGHT = 0.14f;
constexpr float CAPITAL_MARGIN = 0.06f;
constexpr float MIN_PILLAR_SCALE = 0.25f;
constexpr float FIT_STEP = 0.05f;
constexpr float NECK_HEIGHT = 0.1f;

// A profile point is (distance inwards from the outer face, height above the floor); they run from outside to inside.
void Sweep(MeshBuilder& builder, const PartLayout& layout, const Wall& wall, const Outline& profile) {
    const auto section = [&](const Wall::End& end) {
        Ring ring;
        for (Vec2 point : profile) ring.push_back(layout.At(end.point + end.inward * point.x, point.y));
        return ring;
    };
    const Ring from = section(wall.from);
    const Ring to = section(wall.to);
    const Vec3 along = layout.At(wall.to.point) - layout.At(wall.from.point);
    const Vec3 inward{-along.z, 0, along.x};

    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 step = profile[i] - profile[i - 1];
        // The direction is the step turned outwards: up the outer face gives outwards, inwards
        // over the top gives up, down the inner face gives inwards. A profile listed the other way
        // round would turn its faces over.
        builder.FaceTowards(Axis::UP * step.x - inward * step.y, {from[i - 1], to[i - 1], to[i], from[i]}, WHITE);
    }
    if (wall.from.isFree) builder.FaceTowards(-along, from, WHITE);
    if (wall.to.isFree) builder.FaceTowards(along, to, WHITE);
}

// The part of a convex polygon that lies left of the line from `a` to `b`.
Outline ClipToLeft(const Outline& polygon, Vec2 a, Vec2 b) {
    const auto leftness = [&](Vec2 point) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); };
    Outline kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = leftness(from);
        const float toSide = leftness(to);
        if (fromSide >= 0) kept.push_back(from);
        // Only a strict change of side adds a crossing, so a corner on the line is not doubled.
        // With sides 3 and -1 the crossing lies 3/4 of the way.
        if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

// Convex pieces that together are `polygon` without `hole`.
std::vector<Outline> Subtract(Outline polygon, const Outline& hole) {
    std::vector<Outline> pieces;
    for (size_t i = 0; i < hole.size(); ++i) {
        const Vec2 a = hole[i];
        const Vec2 b = hole[(i + 1) % hole.size()];
        if (Outline outside = ClipToLeft(polygon, b, a); outside.size() > 2) pieces.push_back(std::move(outside));
        polygon = ClipToLeft(polygon, a, b);
    }
    return pieces;
}

// Seen from above and without perspective, a slope looks flat. Bands that deepen towards its foot show which way it
// runs.
void SlopeBands(MeshBuilder& builder, const PartLayout& layout) {
    // Rounding up keeps bands at most SLOPE_BAND_LENGTH long: a length of 0.9 gives 5 bands of
    // 0.18.
    const float bands = std::ceil(layout.size.y / SLOPE_BAND_LENGTH);
    const bool isFrontHigher = layout.At({0, -1}).y > layout.At({0, 1}).y;
    for (int band = 0; band < bands; ++band) {
        const float front = (band / bands - 0.5f) * layout.size.y;
        const float back = front + layout.size.y / bands;
        const Outline area = ClipToLeft(ClipToLeft(layout.outline, {0, front}, {1, front}), {1, back}, {0, back});
        // With 5 bands the depth goes from 0 at the top to 0.8 at the foot, so alpha stays below
        // SLOPE_FOOT_ALPHA.
        const float depth = (isFrontHigher ? band : bands - 1 - band) / bands;
        builder.FaceTowards(Axis::UP, layout.At(area, PAINT_LIFT / 2), WHITE.WithAlpha(depth * SLOPE_FOOT_ALPHA));
    }
}

void Skirt(MeshBuilder& builder, const PartLayout& layout, float top, float bottom) {
    builder.Band(layout.At(layout.outline, top), layout.At(layout.outline, bottom), WHITE);
}

// Moves a pillar out from under the cut corners, and answers the scale at which its capital stays under the part.
float FitPillar(const PartLayout& layout, Vec2& centre) {
    float scale = 1;
    for (; scale > MIN_PILLAR_SCALE; scale -= FIT_STEP) {
        bool fits = true;
        for (Vec2 sign : PartLayout::CORNER_SIGNS) {
            if (layout.Contains(centre + sign * (CAPITAL_WIDTH * scale / 2), CAPITAL_MARGIN)) continue;
            // Half a step away from the corner that sticks out, while the next try is also
            // smaller. Opposite corners cancel out, which leaves only the shrinking. If nothing
            // fits, the last place and scale are used.
            centre -= sign * (FIT_STEP / 2);
            fits = false;
        }
        if (fits) break;
    }
    return scale;
}

// Built from the top down: `ring` is taken at the current y, and `stack` lowers y by the height of
// what it adds, so the calls must follow the pillar downwards.
void Pillar(MeshBuilder& builder, const PartLayout& layout, Vec2 centre, float foot) {
    const float scale = FitPillar(layout, centre);
    float y = 0;
    const auto ring = [&](float width) {
        Outline square = Outlines::Rectangle(Vec2(width * scale));
        for (Vec2& corner : square) corner += centre;
        return Outlines::AtHeight(square, y);
    };
    const auto stack = [&](float width, float height, Color color) {
        const Ring top = ring(width);
        y -= height;
        builder.Band(top, ring(width), color);
    };

    // On a slope the capital reaches up into the body on its high side.
    const Vec2 reach{0, CAPITAL_WIDTH * scale / 2};
    const auto [low, high] = std::minmax({layout.At(centre - reach).y, layout.At(centre + reach).y});
    // On a level floor this is the body's underside. If the floor rises from 0 to 0.2 across the
    // capital, it starts at -0.16 and is 0.34 high, to end 0.14 below the low underside. On
    // steeper slopes the trim's lower edge on the low side caps it.
    y = std::min(high - BODY_DEPTH, low + TRIM_BOTTOM);
    stack(CAPITAL_WIDTH, y - (low - BODY_DEPTH) + CAPITAL_HEIGHT, WHITE);
    stack((CAPITAL_WIDTH + PILLAR_WIDTH) / 2, NECK_HEIGHT, MORTAR_TINT);
    // Whole stones only, so the shaft may pass `foot` by up to one course.
    while (y > foot) {
        stack(PILLAR_WIDTH, PILLAR_COURSE - MORTAR, WHITE);
        stack(PILLAR_WIDTH, MORTAR, MORTAR_TINT);
    }
}

}  // namespace

void Floor(MeshBuilder& builder, const PartLayout& layout) {
    const auto checkered = builder.With(Finish::Checker);
    std::vector<Outline> pieces{layout.outline};
    if (layout.cup) pieces = Subtract(layout.outline, Outlines::Circle(CUP_OPENING, CUP_SIDES, *layout.cup));
    for (const Outline& piece : pieces) builder.FaceTowards(Axis::UP, layout.At(piece), WHITE);
}

void FloorEdge(MeshBuilder& builder, const PartLayout& layout) {
    Skirt(builder, layout, 0, TRIM_BOTTOM);
}

void WallShade(MeshBuilder& builder, const PartLayout& layout) {
    if (layout.isSloped()) SlopeBands(builder, layout);
    const auto strip = [&](const Wall& wall, float foot, float width) {
        const auto row = [&](float inset) {
            return Ring{layout.At(wall.from.point + wall.from.inward * inset, PAINT_LIFT),
                        layout.At(wall.to.point + wall.to.inward * inset, PAINT_LIFT)};
        };
        builder.Strip(row(foot + width), row(foot), WHITE.WithAlpha(0), WHITE.WithAlpha(SHADE_ALPHA));
    };
    for (const Wall& wall : layout.walls) {
        strip(wall, WALL, SHADE_WIDTH);
        // An inner wall has floor on both sides, so it gets a second strip that runs outwards from
        // its outer face.
        if (wall.piece == PartLayout::INNER_WALLS) strip(wall, 0, -SHADE_WIDTH);
    }
}

void Walls(MeshBuilder& builder, const PartLayout& layout, int piece) {
    const float top = layout.wallHeight;
    const float outer = piece == PartLayout::INNER_WALLS ? 0 : -OVERHANG;
    const Outline profile{{outer, TRIM_TOP},     {outer, top - CHAMFER}, {outer + CHAMFER, top},
                          {WALL - CHAMFER, top}, {WALL, top - CHAMFER},  {WALL, TRIM_TOP}};
    for (const Wall& wall : layout.walls) {
        if (wall.piece == piece) Sweep(builder, layout, wall, profile);
    }
    const Vec3 postSize{POST_WIDTH, top + POST_RISE - TRIM_BOTTOM, POST_WIDTH};
    for (const PartLayout::Post& post : layout.posts) {
        if (post.piece == piece) builder.Box(layout.At(post.centre, TRIM_BOTTOM), postSize, WHITE);
    }
}

void Trim(MeshBuilder& builder, const PartLayout& layout) {
    const Outline profile{{-OVERHANG, TRIM_BOTTOM}, {-OVERHANG, TRIM_TOP}, {0, TRIM_TOP}, {0, TRIM_BOTTOM}};
    for (const Wall& wall : layout.walls) {
        if (wall.piece != PartLayout::INNER_WALLS) Sweep(builder, layout, wall, profile);
    }
    // A profile of two points at one height sweeps out a flat, upward-facing line.
    for (const Wall& brink : layout.brinks) Sweep(builder, layout, brink, {{0, BRINK_LIFT}, {BRINK_WIDTH, BRINK_LIFT}});
    for (const PartLayout::Post& post : layout.posts) {
        builder.Box(layout.At(post.centre, layout.wallHeight + POST_RISE), CAP_SIZE, WHITE, CAP_CHAMFER);
    }
}

void Body(MeshBuilder& builder, const PartLayout& layout) {
    Skirt(builder, layout, TRIM_BOTTOM, KEEL_TOP);
}

void Keel(MeshBuilder& builder, const PartLayout& layout) {
    Skirt(builder, layout, KEEL_TOP, -BODY_DEPTH);
}

void Pillars(MeshBuilder& builder, const PartLayout& layout, float foot) {
    // A short piece hangs between its neighbours.
    if (layout.size.y < CAPITAL_WIDTH) return;
    // At least one pillar each way, each in the middle of an equal share: a part of 2 by 5 gets 1
    // by 3, at about -1.67, 0 and 1.67 along its length.
    const glm::ivec2 count = glm::max(glm::round(layout.size / PILLAR_SPACING), 1.0f);
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            Pillar(builder, layout, ((Vec2(x, z) + 0.5f) / Vec2(count) - 0.5f) * layout.size, foot);
        }
    }
}

}  // namespace Golf::World::PartMeshes
