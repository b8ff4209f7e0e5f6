/*
 * Rebuilds a part's colliders from its layout: floor pieces with the pools cut out, and upright
 * boxes for walls and corner posts. Both builders first destroy what an earlier call left, so they
 * can run again for a changed layout. Floor points are carried from the part's frame into the
 * surface's, while wall boxes use the layout's points as the holder's local positions.
 */
#include "course/track/PartColliders.h"

#include <algorithm>

#include "course/data/GameLayer.h"
#include "course/track/PartMeshes.h"
#include "course/track/PartPiece.h"
#include "course/track/PartSizes.h"
#include "course/track/TrackPartBase.h"
#include "engine/physics/Collider.h"

namespace Golf::World::PartColliders {
namespace {

using Area = PartLayout::Area;
using PartMeshes::BODY_DEPTH;

constexpr float SLIVER = 0.001f;

// Cuts a pool out of each area, leaving up to four rectangles: full-width strips before and after
// it in y, and the remainders on either side between them. Cutting x 1 to 2, y 1 to 3 from an area
// spanning 0 to 4 both ways leaves 4 + 4 + 2 + 4 of its 16 square units. A pool that misses an
// area is clamped to its edge and removes nothing.
std::vector<Area> Without(const std::vector<Area>& areas, const Area& pool) {
    std::vector<Area> rest;
    for (const Area& area : areas) {
        const Vec2 min = glm::clamp(pool.min, area.min, area.max);
        const Vec2 max = glm::clamp(pool.max, area.min, area.max);
        for (const Area& piece :
             {Area{area.min, {area.max.x, min.y}}, Area{{area.min.x, max.y}, area.max},
              Area{{area.min.x, min.y}, {min.x, max.y}}, Area{{max.x, min.y}, {area.max.x, max.y}}}) {
            if (piece.max.x - piece.min.x > SLIVER && piece.max.y - piece.min.y > SLIVER) rest.push_back(piece);
        }
    }
    return rest;
}

// An upright box around the line between two floor points.
void AddWallBox(GameObject& holder, Vec3 from, Vec3 to) {
    // Covers the heights of both ends, so that on a slope the box can stay upright.
    const float bottom = std::min(from.y, to.y) - BODY_DEPTH;
    const float top = std::max(from.y, to.y) + WALL_REACH;
    const Vec3 along{to.x - from.x, 0, to.z - from.z};

    GameObject& box = holder.AddChild("Wall");
    box.layer = GameLayer::BORDER_ID;
    box.transform()
        .SetLocalPosition({(from.x + to.x) / 2, (bottom + top) / 2, (from.z + to.z) / 2})
        .SetLocalEulerAngles({0, YawOf(along), 0});
    box.AddComponent<BoxCollider>(Vec3(WALL, top - bottom, glm::length(along))).material = PhysicsMaterial::Wall();
}

}  // namespace

void BuildFloor(GameObject& surface, const GameObject& part, const PartLayout& layout) {
    while (auto* old = surface.GetComponent<Collider>()) DestroyImmediate(*old);

    std::vector<Area> areas{{layout.size / -2.0f, layout.size / 2.0f}};
    for (const Area& pool : layout.pools) areas = Without(areas, pool);

    const Mat4 toSurface = glm::inverse(PlacementIn(part, surface));
    const auto local = [&](Vec2 point, float lift) { return Vec3(toSurface * Vec4(layout.At(point, lift), 1)); };
    for (const auto& [min, max] : areas) {
        // An upright box cannot follow a slope, so each piece becomes a hull of its four corners,
        // taken at the surface and at BODY_DEPTH below it.
        if (layout.isSloped()) {
            std::vector<Vec3> wedge;
            for (Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
                wedge.insert(wedge.end(), {local(corner, 0), local(corner, -BODY_DEPTH)});
            }
            surface.AddComponent<HullCollider>(std::move(wedge));
        } else {
            // Two opposite corners suffice only while the surface's axes run the same way as the
            // part's.
            const Vec3 low = local(min, -BODY_DEPTH);
            const Vec3 high = local(max, 0);
            surface.AddComponent<BoxCollider>(high - low, (low + high) / 2.0f);
        }
    }
}

void BuildWalls(GameObject& holder, const PartLayout& layout) {
    while (!holder.children().empty()) DestroyImmediate(*holder.children().back());

    for (const PartLayout::Wall& wall : layout.walls) {
        const Vec2 along = glm::normalize(wall.to.point - wall.from.point);
        // Shifts the box sideways by half its thickness, so that one face lies on the wall's line.
        const Vec2 toMiddle = Vec2(-along.y, along.x) * (WALL / 2);
        AddWallBox(holder, layout.At(wall.from.point + toMiddle), layout.At(wall.to.point + toMiddle));
    }
    for (const PartLayout::Post& post : layout.posts) {
        // A doorway's post stands on the end of its wall.
        if (post.piece < PartLayout::FIRST_CORNER) continue;
        // Gives a box that is WALL long as well as WALL thick, centred on the post.
        const Vec2 half{0, WALL / 2};
        AddWallBox(holder, layout.At(post.centre - half), layout.At(post.centre + half));
    }
}

}  // namespace Golf::World::PartColliders
