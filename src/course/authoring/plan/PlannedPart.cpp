/*
 * Translates a part between the plan, seen from where the ball comes in, and its record, whose
 * frame is centred on the part and looks backwards. The constructor fixes size and position. Open,
 * SetCorner and Join then gather changes to the sides and corners, numbered as in PartLayout.
 * Finish weighs these against what the part's place in the chain already implies and writes down
 * only what differs.
 */
#include "course/authoring/plan/PlannedPart.h"

#include <algorithm>
#include <cmath>

#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

constexpr int SIDES = PartLayout::SIDES;
constexpr float WALL = TrackPartBase::WALL_WIDTH;
// Allows for rounding when edges are compared.
constexpr float TOLERANCE = 0.002f;
// A ball fits through with room to spare.
constexpr float MIN_DOORWAY = 0.2f;
// The body of the upper part still closes the step.
constexpr float MAX_STEP = 0.31f;
// Wherever a lane ends in a wall.
constexpr CornerData DEAD_END{0.4f};

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

// Side i runs from corner i to the next one, and the mean of the two points outward: (-1, 1) and
// (1, 1) give (0, 1).
Vec2 OutwardOf(int side) {
    return (PartLayout::CORNER_SIGNS[side] + PartLayout::CORNER_SIGNS[(side + 1) % SIDES]) / 2.0f;
}

// The inverse of Heading::Direction.
Vec2 Seen(const Heading& from, Vec3 direction) {
    return {glm::dot(direction, from.Direction({1, 0})), glm::dot(direction, from.Direction({0, 1}))};
}

}  // namespace

Vec3 Heading::Direction(Vec2 point) const {
    // Rounding removes the small errors of sine and cosine, which lets directions be compared with
    // ==. It relies on yaws being multiples of 90.
    const Vec3 ahead = glm::round(YawToDirection(yaw));
    return Vec3(ahead.z, 0, -ahead.x) * point.x + ahead * point.y;
}

PlannedPart::PlannedPart(const PartKind& kind, Heading entry, Vec2 extent, float slopeHeight)
    : kind(&kind), entry(entry), extent(extent), record(kind.NewRecord()), turn(0), rise(0) {
    if (kind.type == TrackPartType::TurnLeft) turn = -90;
    if (kind.type == TrackPartType::TurnRight) turn = 90;
    if (kind.type == TrackPartType::LineUp) rise = slopeHeight;
    if (kind.type == TrackPartType::LineDown) rise = -slopeHeight;

    // The record is measured along the way out, the extent along the way in. For a turn these are
    // at right angles, so an extent of (1, 2) becomes width 2 and length 1.
    record.width = turn == 0 ? extent.x : extent.y;
    record.length = turn == 0 ? extent.y : extent.x;
    if (rise != 0) record.height = slopeHeight;
    // frame() uses turn and rise, so both must be set by now.
    record.transform.localPosition = frame().origin;
    record.transform.localEulerAngles.y = Repeat(frame().yaw, 360);
}

// A part faces backwards: its front is at -z.
Heading PlannedPart::frame() const {
    // The frame sits below the lower end of the floor. Going down, that is the exit, hence the
    // negative rise.
    const Vec3 drop = Axis::UP * (std::min(rise, 0.0f) - TrackPartBase::FLOOR_HEIGHT);
    return {entry.At({0, extent.y / 2}) + drop, entry.yaw + turn + 180};
}

Heading PlannedPart::exit() const {
    // Goes to the middle, turns, then goes half the length on. A right turn of extent (1, 2) is
    // left at (0.5, 1).
    Heading next = entry.Moved({0, extent.y / 2}, turn).Moved({0, record.length / 2});
    next.origin.y += rise;
    return next;
}

float PlannedPart::FloorAt(float localZ) const {
    // The way in is at +length/2 and the way out at -length/2, so the factor runs from 0 to 1.
    // With a rise of 1 over a length of 2, the floor at z = 0 is 0.5 above the entry.
    return entry.origin.y - frame().origin.y + rise * (0.5f - localZ / record.length);
}

Vec3 PlannedPart::ToLocal(Vec2 point) const {
    const Vec2 local = Seen(frame(), entry.At(point) - frame().origin);
    return {local.x, FloorAt(local.y), local.y};
}

Vec3 PlannedPart::ToLocalDirection(Vec2 direction) const {
    const Vec2 local = Seen(frame(), entry.Direction(direction));
    return {local.x, 0, local.y};
}

Vec3 PlannedPart::ToLocalAngles(float yaw, bool isTilted) const {
    // An item's zero faces backwards as the part's does, so no half turn is needed, only the
    // part's own turn: straight ahead on a left turn is 90.
    const Vec3 upright{0, Repeat(yaw - turn, 360), 0};
    if (!isTilted || rise == 0) return upright;
    // A rise of 1 over a length of 2 tilts the item by about 26.6 degrees.
    return EulerAngles(Euler(std::atan(rise / record.length) * RAD_TO_DEG, 0, 0) * Euler(upright));
}

void PlannedPart::Open(Vec2 direction) {
    // Once open, a side stays open, whatever is called later.
    for (int i = 0; i < SIDES; ++i) sides[i].isOpen |= OutwardOf(i) == Flat(ToLocalDirection(direction));
}

void PlannedPart::SetCorner(Vec2 direction, CornerData corner) {
    // A later call for the same corner replaces the earlier one.
    for (int i = 0; i < SIDES; ++i) {
        if (PartLayout::CORNER_SIGNS[i] == Flat(ToLocalDirection(direction))) corners[i] = corner;
    }
}

Vec3 PlannedPart::CornerInWorld(int corner) const {
    // The remainder lets Join ask for the corner after the last.
    const Vec2 local = PartLayout::CORNER_SIGNS[corner % SIDES] * Vec2(record.width, record.length) / 2.0f;
    return frame().At(local) + Axis::UP * FloorAt(local.y);
}

// Tries each pair of sides and stops at the first that fits. Nothing is changed before a fit is
// found, so a false leaves both parts as they were.
bool PlannedPart::Join(PlannedPart& other) {
    for (int mine = 0; mine < SIDES; ++mine) {
        for (int theirs = 0; theirs < SIDES; ++theirs) {
            const Vec3 outward = frame().Direction(OutwardOf(mine));
            if (other.frame().Direction(OutwardOf(theirs)) != -outward) continue;

            // Facing sides run in opposite directions.
            const Vec3 start = CornerInWorld(mine), end = CornerInWorld(mine + 1);
            const Vec3 otherStart = other.CornerInWorld(theirs + 1), otherEnd = other.CornerInWorld(theirs);
            // The sloping sides of a slope cannot be joined, only its level ends.
            const bool areLevel = start.y == end.y && otherStart.y == otherEnd.y;
            if (!areLevel || std::abs(start.y - otherStart.y) > MAX_STEP) continue;
            if (std::abs(glm::dot(otherStart - start, outward)) > TOLERANCE) continue;

            const Vec3 along = glm::normalize(end - start);
            // The doorway is the stretch that both sides share, less a wall at each end. A side 2
            // wide meeting the middle of one 1 wide shares 0.5 to 1.5.
            const float from = std::max(0.0f, glm::dot(otherStart - start, along)) + WALL;
            const float to = std::min(glm::dot(end - start, along), glm::dot(otherEnd - start, along)) - WALL;
            if (to - from < MIN_DOORWAY) continue;

            // Each part stores the doorway along its own side, x for even sides and z for odd
            // ones. Its axis may run the other way, hence the sorting.
            for (auto [part, side] : {std::pair{this, mine}, {&other, theirs}}) {
                const Heading own = part->frame();
                const auto at = [&, side = side](float way) {
                    return Seen(own, start + along * way - own.origin)[side % 2];
                };
                part->sides[side].doorways.push_back({std::min(at(from), at(to)), std::max(at(from), at(to))});
            }
            return true;
        }
    }
    return false;
}

SideData PlannedPart::Describe(int side) const {
    const float innerHalf = (side % 2 == 0 ? record.width : record.length) / 2 - WALL - TOLERANCE;
    // One doorway must reach from wall to wall by itself; several narrow ones do not add up.
    const auto isWhole = [&](Vec2 doorway) { return doorway.x <= -innerHalf && doorway.y >= innerHalf; };
    const TrackBoundType type = PartLayout::SIDE_TYPES[side];
    // A whole doorway outranks an opened side, and that outranks narrower doorways.
    if (std::ranges::any_of(sides[side].doorways, isWhole)) return {type, SideKind::Joined};
    return sides[side].isOpen ? SideData{type, SideKind::Open} : SideData{type, SideKind::Wall, sides[side].doorways};
}

SideKind PlannedPart::ChainRule(TrackBoundType side, bool isFirst, bool isLast) const {
    // A straight part has walls left and right, at the back if first and at the front if last. A
    // left turn has them left and back, a right turn right and back, even at the end of the chain.
    const bool isWall = (side == TrackBoundType::left && turn <= 0) || (side == TrackBoundType::right && turn >= 0) ||
                        (side == TrackBoundType::front && isLast && turn == 0) ||
                        (side == TrackBoundType::back && (isFirst || turn != 0));
    return isWall ? SideKind::Wall : SideKind::Joined;
}

TrackPartData PlannedPart::Finish(bool isFirst, bool isLast) const {
    TrackPartData finished = record;
    std::array<SideData, SIDES> described;
    for (int i = 0; i < SIDES; ++i) {
        const SideData& side = described[i] = Describe(i);
        if (side.kind != ChainRule(side.side, isFirst, isLast) || !side.doorways.empty())
            finished.sides.push_back(side);
    }
    // Needs all sides described, since corner i lies between side i - 1 and side i.
    for (int i = 0; i < SIDES; ++i) {
        const bool isWalled =
            described[i].kind == SideKind::Wall && described[(i + SIDES - 1) % SIDES].kind == SideKind::Wall;
        if (isWalled && turn == 0 && finished.corners[i].radius == 0) finished.corners[i] = DEAD_END;
        // Comes last, so a corner set by the plan, even one of radius 0, overrides the dead end.
        if (corners[i]) finished.corners[i] = *corners[i];
    }
    // Corners that match the kind's own need not be recorded.
    if (std::ranges::equal(finished.corners, kind->corners)) finished.corners.clear();
    return finished;
}

}  // namespace Golf::World
