#pragma once

#include <string>
#include <vector>

#include "course/data/ItemOnTrackData.h"

namespace Golf::World {

class TrackPartBase;

// In a part's frame the way leads from the back (+z) to the front (-z), and `right` is +x: the player's left hand.
enum class TrackBoundType { left = 1, right = 2, front = 3, back = 4, vertical = 5, corner = 6 };

enum class SideKind {
    Wall,
    Joined,  // the floor goes on into another part
    Open,    // a ledge that the ball can fall from
};

// Overrules what the chain would make of one side of a part.
struct SideData {
    TrackBoundType side = TrackBoundType::left;
    SideKind kind = SideKind::Wall;
    // Gaps in a wall, each (from, to) along the part's x for an end and along its z for a side.
    std::vector<Vec2> doorways;

    JSON_FIELDS(side, kind, doorways)
};

struct CornerData {
    float radius = 0;      // of the outer edge; it shrinks to what the walls on either side allow
    bool isEdged = false;  // cut straight across, not rounded

    bool operator==(const CornerData&) const = default;
    JSON_FIELDS(radius, isEdged)
};

// A free-standing wall between two floor points (x, z) of the part.
struct InnerWallData {
    Vec2 from;
    Vec2 to;

    JSON_FIELDS(from, to)
};

// The stored record of one part of a course. Sizes are world units and include the walls.
struct TrackPartData {
    std::string id;
    float width = 0;
    float length = 0;
    float height = 0;  // a slope's rise or drop; the thickness of a flat floor
    float boundHeight = 0;
    bool isAutoPosition = false;
    TransformStruct transform;
    // These three follow from the sizes. Left out, the pieces stay as the template has them.
    TransformStruct ground;
    TransformStruct underground;
    std::vector<TransformStruct> bounds;
    std::vector<ItemOnTrackData> pickUps;
    std::vector<ItemOnTrackData> obstacles;

    std::vector<SideData> sides;
    // Front left, front right, back right, back left; none keeps the template's.
    std::vector<CornerData> corners;
    std::vector<InnerWallData> innerWalls;

    TrackPartData& UpdateFromPart(TrackPartBase& part);
    void SetToPart(TrackPartBase& part) const;

    // Null where the chain decides.
    const SideData* FindSide(TrackBoundType side) const;

    JSON_FIELDS(id, width, length, height, boundHeight, isAutoPosition, transform, ground, underground, bounds, pickUps,
                obstacles, sides, corners, innerWalls)
};

}  // namespace Golf::World
