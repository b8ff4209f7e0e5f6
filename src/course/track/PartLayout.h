#pragma once

#include <array>
#include <optional>
#include <vector>

#include "course/data/TrackPartData.h"
#include "course/data/TrackPartType.h"
#include "engine/render/Outline.h"

namespace Golf::World {

// A part seen from above, in its own frame (a point's y is its z): all that its meshes and colliders are made from.
// Sides and corners are numbered counter-clockwise; side i runs from corner i to corner i + 1.
struct PartLayout {
    static constexpr int SIDES = 4;
    static constexpr TrackBoundType SIDE_TYPES[SIDES] = {TrackBoundType::front, TrackBoundType::right,
                                                         TrackBoundType::back, TrackBoundType::left};
    static constexpr Vec2 CORNER_SIGNS[SIDES] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Wall pieces 0 to 3 are the sides; these follow.
    static constexpr int FIRST_CORNER = SIDES;
    static constexpr int INNER_WALLS = 2 * SIDES;

    // A straight stretch of wall, along its outer face, with the floor on its left.
    struct Wall {
        struct End {
            Vec2 point;
            Vec2 inward;         // towards the inner face; longer than 1 in a mitre
            bool isFree = true;  // no other stretch goes on from here
        };
        End from;
        End to;
        int piece = 0;
    };

    struct Post {
        Vec2 centre;
        int piece = 0;
    };

    struct Area {
        Vec2 min;
        Vec2 max;
    };

    // `sides` and `corners` are in the order above.
    PartLayout(const TrackPartData& record, TrackPartType type, const std::array<SideKind, SIDES>& sides,
               const std::array<CornerData, SIDES>& corners);

    Vec2 size;
    float wallHeight = 0;  // above the floor, as drawn
    Outline outline;       // convex
    std::vector<Wall> walls;
    std::vector<Post> posts;
    std::vector<Wall> brinks;  // the stretches of edge beyond which the floor falls away
    std::vector<Area> pools;   // where water or ice bears the ball in place of the floor
    std::optional<Vec2> cup;

    // Makes a brink of the edge that the part shares with a lower one, which covers that area.
    void AddStepDown(Area lower);

    bool isSloped() const { return frontFloor != backFloor; }
    // Whether the point is at least `margin` inside the outline.
    bool Contains(Vec2 point, float margin) const;
    // The point `lift` above the floor.
    Vec3 At(Vec2 point, float lift = 0) const;
    // `outline` at that height above the floor.
    Ring At(const Outline& points, float lift = 0) const;

private:
    float frontFloor;
    float backFloor;
};

}  // namespace Golf::World
