#pragma once

#include <array>
#include <string>
#include <vector>

#include "course/data/PartKind.h"
#include "course/track/PartLayout.h"

namespace Golf::World {

// A spot on the floor and a way to face. Plan points are (x to the right, y ahead) from one of these.
struct Heading {
    Vec3 origin;
    float yaw = 0;

    // Exact for quarter turns, so that parts meet without a seam.
    Vec3 Direction(Vec2 point) const;
    Vec3 At(Vec2 point) const { return origin + Direction(point); }
    Heading Moved(Vec2 point, float turn = 0) const { return {At(point), yaw + turn}; }
};

// A part as its designer sees it: from where the ball comes in.
class PlannedPart {
public:
    // `extent` is (across, along) as seen from `entry`, the middle of the edge by which the ball comes in.
    PlannedPart(const PartKind& kind, Heading entry, Vec2 extent, float slopeHeight);

    const PartKind* kind;
    Heading entry;
    Vec2 extent;
    std::string name;
    TrackPartData record;

    // The middle of the edge by which the ball goes on.
    Heading exit() const;
    // A plan point on the floor, and a plan direction, in the part's own frame.
    Vec3 ToLocal(Vec2 point) const;
    Vec3 ToLocalDirection(Vec2 direction) const;
    // For an item turned clockwise from straight ahead; a tilted one lies flat on a slope.
    Vec3 ToLocalAngles(float yaw, bool isTilted) const;

    // Takes the wall off the side that faces that plan direction.
    void Open(Vec2 direction);
    // Shapes the corner that lies in that diagonal plan direction.
    void SetCorner(Vec2 direction, CornerData corner);
    // Cuts a doorway into both parts wherever they touch; false when they do not.
    bool Join(PlannedPart& other);

    // The finished record, with what its sides need beyond the chain's own rule.
    TrackPartData Finish(bool isFirst, bool isLast) const;

private:
    struct Side {
        bool isOpen = false;
        std::vector<Vec2> doorways;
    };

    Heading frame() const;
    float FloorAt(float localZ) const;
    Vec3 CornerInWorld(int corner) const;
    SideData Describe(int side) const;
    SideKind ChainRule(TrackBoundType side, bool isFirst, bool isLast) const;

    float turn;  // degrees from the way in to the way out
    float rise;  // from the way in to the way out
    std::array<Side, PartLayout::SIDES> sides;
    std::array<std::optional<CornerData>, PartLayout::SIDES> corners;
};

}  // namespace Golf::World
