/*
 * Builds the chain of parts by moving a cursor through the plan. Read hands a statement to its
 * reader: those for parts end in Lay, which places a part at the cursor, connects it to the part
 * at `from` and moves the cursor to its exit. Exit, Gap and Island change the cursor or the way
 * the next part connects, while Join connects the last part to an earlier one. Finish comes last
 * and turns the parts into records. Parts live in a vector, so a reference to one holds only until
 * the next is laid.
 */
#include "course/authoring/plan/PlanRoute.h"

#include <algorithm>
#include <map>

#include "course/authoring/plan/PlanItems.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

constexpr float MIN_SIZE = 0.3f;
constexpr float MAX_SIZE = 30;
// From a finish's far end to its hole, unless the plan places one.
constexpr float HOLE_SETBACK = 0.65f;

// Clockwise from straight ahead; a choice among these names is a number of quarter turns.
const std::initializer_list<std::string_view> DIRECTION_NAMES{"ahead", "right", "back", "left"};
// In the order of DIRECTION_NAMES, so that the index of a chosen name serves here too.
constexpr Vec2 DIRECTIONS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr Vec2 BEHIND = DIRECTIONS[2];
// Near left, far left, far right, near right.
constexpr Vec2 CORNERS[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// The result of Find is used unchecked, so the id must be that of an existing kind.
float LengthOf(std::string_view id) {
    return PartKind::Find(id)->length;
}

void ReadCorners(Statement& statement, const std::string& option, bool isEdged, PlannedPart& part) {
    const std::vector<float> radii = statement.NumbersOption(option);
    if (radii.empty()) return;
    if (radii.size() != 1 && radii.size() != std::size(CORNERS)) statement.Fail(option + " takes one size or four");
    for (size_t i = 0; i < std::size(CORNERS); ++i) {
        // A single size serves all four corners, as the remainder is then always 0. Four sizes go
        // in the order of CORNERS.
        const float radius = radii[i % radii.size()];
        // A round of 0 is set, since it can square off a corner that the kind rounds. A bevel of 0
        // is skipped and leaves the corner as it was: round 0.5 with bevels 0, 1, 1, 0 gives round
        // near corners and bevelled far ones.
        if (radius > 0 || !isEdged) part.SetCorner(CORNERS[i], {radius, isEdged});
    }
}

}  // namespace

bool PlanRoute::Read(Statement& statement) {
    static const std::map<std::string_view, void (PlanRoute::*)(Statement&)> READERS{
        {"start", &PlanRoute::Start}, {"line", &PlanRoute::Line},     {"room", &PlanRoute::Room},
        {"up", &PlanRoute::Slope},    {"down", &PlanRoute::Slope},    {"left", &PlanRoute::Turn},
        {"right", &PlanRoute::Turn},  {"finish", &PlanRoute::Green},  {"exit", &PlanRoute::Exit},
        {"gap", &PlanRoute::Gap},     {"island", &PlanRoute::Island}, {"join", &PlanRoute::Join},
    };
    const auto reader = READERS.find(statement.word());
    // Returns before any argument is read, so the statement can still be offered to another
    // reader.
    if (reader == READERS.end()) return false;
    // Catches both a first statement other than `start` and a second `start`. The readers for
    // moves rely on it when they use the last part without checking.
    if (parts.empty() != (statement.word() == "start")) statement.Fail("a course begins with its one 'start'");
    (this->*reader->second)(statement);
    return true;
}

PlannedPart& PlanRoute::current(const Statement& asking) {
    if (parts.empty()) asking.Fail("there is no part to put it on yet");
    return parts.back();
}

std::vector<TrackPartData> PlanRoute::Finish() {
    const auto green = std::ranges::find(parts, TrackPartType::Finish, [](auto& part) { return part.kind->type; });
    // The default hole goes on the first finish, and only if no part at all has one.
    if (green != parts.end() && std::ranges::none_of(parts, PlanItems::HasHole)) {
        // A finish 2 long gets its hole at 1.35. One that is 1 long would get it at 0.35, nearer
        // the entry than the middle, so it gets 0.5 instead.
        PlanItems::AddHole(*green, {0, std::max(green->extent.y - HOLE_SETBACK, green->extent.y / 2)});
    }
    std::vector<TrackPartData> records;
    // The loop must go by reference: the first and last parts are recognised by their addresses,
    // which a copy would not share.
    for (const PlannedPart& part : parts)
        records.push_back(part.Finish(&part == &parts.front(), &part == &parts.back()));
    return records;
}

void PlanRoute::Start(Statement& statement) {
    const float length = statement.Number(LengthOf("Start"));
    for (int quarters : statement.ChoicesOption("turn", DIRECTION_NAMES)) startYaw += 90.0f * quarters;
    // Backs up half the length, so that the middle of the start, not its edge, is above the
    // world's origin. The yaw must have its turns by now, as it decides which way is back.
    cursor = Heading{Axis::UP * TrackPartBase::FLOOR_HEIGHT, startYaw}.Moved({0, -length / 2});
    Lay(statement, "Start", {ReadLaneWidth(statement), length});
}

void PlanRoute::Line(Statement& statement) {
    Lay(statement, "Line", {ReadLaneWidth(statement), statement.Number()});
}

void PlanRoute::Room(Statement& statement) {
    // The room's width is its own: laneWidth stays as it was, and the next line returns to it.
    Lay(statement, "Line", statement.Pair());
}

void PlanRoute::Slope(Statement& statement) {
    const float length = statement.Number(LengthOf("LineUp"));
    const float height = statement.Number(PartKind::SLOPE_HEIGHT);
    // The height is given without a sign; the word `up` or `down` decides the direction.
    if (height <= 0) statement.Fail("the height must be above 0");
    Lay(statement, statement.word() == "up" ? "LineUp" : "LineDown", {ReadLaneWidth(statement), length}, height);
}

void PlanRoute::Turn(Statement& statement) {
    constexpr std::string_view STYLES[] = {"Rounded", "", "Edged"};
    const std::string id = fmt::format("Turn{}{}", statement.word() == "left" ? "Left" : "Right",
                                       STYLES[statement.Choice({"round", "square", "bevel"}, 0)]);
    // Kept before ReadLaneWidth replaces it. Coming from a lane 1 wide, a turn with w=2 gets the
    // extent (1, 2): 1 across the way in and 2 across the way out.
    const float widthIn = laneWidth;
    Lay(statement, id, {widthIn, ReadLaneWidth(statement)});
}

void PlanRoute::Green(Statement& statement) {
    // Two forms: a pair gives width and length and leaves the lane width alone, while a single
    // number or nothing gives the length.
    const bool isSized = statement.hasArgument() && !statement.hasNumber();
    Lay(statement, "Finish",
        isSized ? statement.Pair() : Vec2(ReadLaneWidth(statement), statement.Number(LengthOf("Finish"))));
}

void PlanRoute::Exit(Statement& statement) {
    const std::optional<std::string> name = statement.Option("of");
    // Must stay a reference to the element in `parts`, because its index is worked out from its
    // address below.
    const PlannedPart& part = name ? Named(*name, statement) : parts.back();
    const int quarters = statement.Choice(DIRECTION_NAMES);

    // A side is left at a y, an end at an x.
    const int along = quarters % 2;
    // The middle of the chosen side, of which the number then replaces one coordinate. For a part
    // 2 wide and 4 long, `right` gives (1, 2), and with a 3 it gives (1, 3).
    Vec2 point = Vec2(0, part.extent.y / 2) + DIRECTIONS[quarters] * part.extent / 2.0f;
    point[along] = statement.Number(point[along]);

    cursor = part.entry.Moved(point, 90.0f * quarters);
    // The far end of a slope is higher or lower than its entry; the other sides are left at entry
    // height.
    if (quarters == 0) cursor.origin.y = part.exit().origin.y;
    link = Link::Joined;
    from = &part - parts.data();
}

void PlanRoute::Gap(Statement& statement) {
    PlannedPart& edge = parts[from];
    // The cursor's heading relative to the part's entry gives the side to open: with an entry yaw
    // of 90 and a cursor yaw of 0, the -90 wraps to 270, which is index 3, the left.
    edge.Open(DIRECTIONS[static_cast<int>(Repeat(cursor.yaw - edge.entry.yaw, 360) / 90)]);
    cursor = cursor.Moved({0, statement.Number()});
    cursor.origin.y += statement.NumberOption("rise").value_or(0);
    link = Link::Jump;
}

void PlanRoute::Island(Statement& statement) {
    // Moves along the old heading; the turn comes after. Link::None then makes Lay neither join
    // the next part nor open a side of it.
    cursor = cursor.Moved(statement.Pair());
    for (int quarters : statement.ChoicesOption("turn", DIRECTION_NAMES)) cursor.yaw += 90.0f * quarters;
    cursor.origin.y += statement.NumberOption("rise").value_or(0);
    link = Link::None;
}

void PlanRoute::Join(Statement& statement) {
    PlannedPart& other = Named(statement.Text(), statement);
    if (!parts.back().Join(other)) {
        // Measured from the other part's entry and along its axes, so that the message speaks in
        // that part's own plan coordinates.
        const Vec3 end = parts.back().exit().origin - other.entry.origin;
        statement.Fail(
            fmt::format("the two parts do not touch: this one ends at {:.2f},{:.2f} of '{}', {:.2f} above it",
                        glm::dot(end, other.entry.Direction({1, 0})), glm::dot(end, other.entry.Direction({0, 1})),
                        other.name, end.y));
    }
}

void PlanRoute::Lay(Statement& statement, std::string_view id, Vec2 extent, float slopeHeight) {
    // Clamping changes the extent if either measure is out of range, so one comparison checks
    // both.
    if (glm::clamp(extent, MIN_SIZE, MAX_SIZE) != extent) {
        statement.Fail(fmt::format("a part measures from {} to {}", MIN_SIZE, MAX_SIZE));
    }
    // `x` slides the part sideways and `drop` lowers it. Too much of either makes the join below
    // fail.
    Heading entry = cursor.Moved({statement.NumberOption("x").value_or(0), 0});
    entry.origin.y -= statement.NumberOption("drop").value_or(0);

    PlannedPart part(*PartKind::Find(id), entry, extent, slopeHeight);
    part.name = statement.Option("as").value_or("");
    for (int quarters : statement.ChoicesOption("open", DIRECTION_NAMES)) part.Open(DIRECTIONS[quarters]);
    ReadCorners(statement, "round", false, part);
    ReadCorners(statement, "bevel", true, part);

    if (link == Link::Jump) part.Open(BEHIND);
    // Has to come before the part goes into the vector, and cuts the doorway into both parts.
    if (link == Link::Joined && !part.Join(parts[from])) {
        statement.Fail("it does not meet the part before it (too far to the side, or too big a drop)");
    }
    cursor = part.exit();
    link = Link::Joined;
    // The size before the push is the index that the new part is about to get.
    from = parts.size();
    parts.push_back(std::move(part));
}

float PlanRoute::ReadLaneWidth(Statement& statement) {
    // A given `w` sticks: parts laid later without one use it too.
    return laneWidth = statement.NumberOption("w").value_or(laneWidth);
}

PlannedPart& PlanRoute::Named(const std::string& name, const Statement& asking) {
    // If several parts share a name, the earliest is found.
    const auto found = std::ranges::find(parts, name, &PlannedPart::name);
    if (found == parts.end()) asking.Fail(fmt::format("no part so far has as={}", name));
    return *found;
}

}  // namespace Golf::World
