/*
 * Turns the item statements of a plan into pick-ups, obstacles and inner walls in a part's record.
 * The statement's word picks a reader from one table, which Knows and Read share. A reader takes
 * its arguments off the statement in the order in which they are written, so its calls must keep
 * that order. Points are given as seen from the part's entry and go through the part's ToLocal
 * before they are stored. Coins either lie on the part themselves or are gathered in packs under
 * one spawner for the part.
 */
#include "course/authoring/plan/PlanItems.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "course/track/TrackPartBase.h"

namespace Golf::World::PlanItems {
namespace {

constexpr std::string_view HOLE = "FinishHole";
constexpr std::string_view SPAWNER = "CoinsSpawner";
constexpr float COIN_SPACING = 0.35f;
constexpr int MAX_COINS = 50;
constexpr int RING_COINS = 6;

// Without angles an item keeps the upright of the part's frame; pick-ups are placed like this,
// even on a slope.
TransformStruct Placement(Vec3 position, Vec3 angles = {}) {
    return {position, angles, Vec3(1), true};
}

ItemOnTrackData& AddPickUp(PlannedPart& part, std::string id, Vec2 point) {
    return part.record.pickUps.emplace_back(std::move(id), Placement(part.ToLocal(point)));
}

// Reads the options that all obstacles share.
ItemOnTrackData& AddObstacle(Statement& statement, PlannedPart& part, std::string id, Vec2 point) {
    // The yaw is given from straight ahead. Asking for a tilt makes the obstacle follow the floor
    // of a slope.
    const Vec3 angles = part.ToLocalAngles(statement.NumberOption("yaw").value_or(0), true);
    ItemOnTrackData& item = part.record.obstacles.emplace_back(std::move(id), Placement(part.ToLocal(point), angles));
    if (const auto size = statement.PairOption("size")) item.size = *size;
    // Read after `size`, so `w` wins when both are given. It fills both components: a w of 2 gives
    // (2, 2).
    if (const auto width = statement.NumberOption("w")) item.size = Vec2(*width);
    return item;
}

// Reads the point first, so a caller must take any further arguments after this call.
ItemOnTrackData& AddObstacle(Statement& statement, PlannedPart& part, std::string id) {
    return AddObstacle(statement, part, std::move(id), statement.Pair());
}

// Finds the part's spawner, or adds one halfway along the middle line. The resize gives it all its
// packs at once, so that a pack index from 0 to 2 is valid even while other packs hold no coins.
ItemOnTrackData& SpawnerOf(PlannedPart& part) {
    const auto found = std::ranges::find(part.record.pickUps, SPAWNER, &ItemOnTrackData::id);
    if (found != part.record.pickUps.end()) return *found;
    ItemOnTrackData& spawner = AddPickUp(part, std::string(SPAWNER), {0, part.extent.y / 2});
    spawner.packs.resize(PACKS);
    return spawner;
}

// Without a `pack` option the coins are pick-ups of their own. With it, each point goes into every
// pack named, so one statement can fill several.
void AddCoins(Statement& statement, PlannedPart& part, const std::vector<Vec2>& points) {
    const std::vector<int> packs = statement.ChoicesOption("pack", {"1", "2", "3"});
    for (Vec2 point : points) {
        if (packs.empty()) AddPickUp(part, "Coin", point);
        for (int pack : packs) {
            ItemOnTrackData& spawner = SpawnerOf(part);
            // A pack's coins are stored relative to the spawner. On a level straight part 4 long
            // the spawner is at plan point (0, 2); a coin at (0.5, 3) becomes (-0.5, 0, -1), since
            // the part's frame looks backwards.
            spawner.packs[pack].coins.push_back(part.ToLocal(point) - spawner.transform.localPosition);
        }
    }
}

// Coins along `curve`, from 0 to 1: `n` of them, or else `usual`.
template <class Curve>
void AddCoinsAlong(Statement& statement, PlannedPart& part, float usual, Curve curve) {
    // A given `n` loses its fraction, whereas the usual number is rounded and raised to at least
    // 2. The limit below holds for both: a row 18 long would get 52 coins and fails unless `n`
    // asks for fewer.
    const int count = static_cast<int>(statement.NumberOption("n").value_or(std::max(2.0f, std::round(usual))));
    // Two is the least because the row and the arc divide by count - 1.
    if (count < 2 || count > MAX_COINS) statement.Fail(fmt::format("n must be from 2 to {}", MAX_COINS));
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(curve(static_cast<float>(i), static_cast<float>(count)));
    AddCoins(statement, part, points);
}

// Takes points until no argument is left, so nothing positional can follow them. At least one is
// asked for.
std::vector<Vec2> ReadPoints(Statement& statement) {
    std::vector<Vec2> points{statement.Pair()};
    while (statement.hasArgument()) points.push_back(statement.Pair());
    return points;
}

void Coin(Statement& statement, PlannedPart& part) {
    AddCoins(statement, part, ReadPoints(statement));
}

void CoinRow(Statement& statement, PlannedPart& part) {
    const Vec2 from = statement.Pair();
    const Vec2 to = statement.Pair();
    // The extra coin is there because both ends get one: a row 1.4 long has four gaps of 0.35 and
    // so five coins.
    AddCoinsAlong(statement, part, glm::distance(from, to) / COIN_SPACING + 1,
                  [&](float i, float count) { return Lerp(from, to, i / (count - 1)); });
}

void CoinArc(Statement& statement, PlannedPart& part) {
    const Vec2 from = statement.Pair();
    const Vec2 through = statement.Pair();
    const Vec2 to = statement.Pair();
    // The coins follow a quadratic Bezier curve, which does not pass through its control point.
    // This control makes it pass `through` at t = 0.5: from (0, 0) through (1, 1) to (2, 0) gives
    // (1, 2), and halfway the curve is at (1, 1) again.
    const Vec2 control = 2.0f * through - (from + to) / 2.0f;
    // Two straight chords stand in for the length of the curve. They are never longer than it, and
    // the coins are even in t rather than in distance, so their spacing is approximate.
    const float length = glm::distance(from, through) + glm::distance(through, to);
    AddCoinsAlong(statement, part, length / COIN_SPACING + 1, [&](float i, float count) {
        const float t = i / (count - 1);
        return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
    });
}

void CoinRing(Statement& statement, PlannedPart& part) {
    const Vec2 centre = statement.Pair();
    const float radius = statement.Number();
    AddCoinsAlong(statement, part, RING_COINS, [&](float i, float count) {
        // Divides by count, not count - 1, because a last coin at the full circle would lie on the
        // first. Six coins are 60 degrees apart, beginning straight ahead of the centre and going
        // clockwise.
        return centre + Vec2(std::sin(2 * PI * i / count), std::cos(2 * PI * i / count)) * radius;
    });
}

void Gift(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& gift = AddPickUp(part, "Gift", statement.Pair());
    // The variant is the place in this list, from 0 for coins to 5 for energy; reordering the
    // names changes what is stored.
    gift.variant = statement.Choice({"coins", "stepback", "magnet", "shield", "laser", "energy"});
    gift.amount = statement.Integer(0);
}

void ExtraHits(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& hits = AddPickUp(part, "Hits", statement.Pair());
    hits.amount = statement.Integer(0);
}

void Key(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& key = AddPickUp(part, "Key", statement.Pair());
    key.link = statement.Rest();
}

void Door(Statement& statement, PlannedPart& part) {
    // A lone number is a distance along the part, with the door in the middle: 2 means (0, 2).
    const Vec2 point = statement.hasNumber() ? Vec2(0, statement.Number()) : statement.Pair();
    ItemOnTrackData& door = AddObstacle(statement, part, "Door", point);
    // Its posts stand on the two walls.
    if (!door.hasSize()) door.size = Vec2(part.extent.x - TrackPartBase::WALL_WIDTH);
    door.link = statement.Rest();
}

void Teleport(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& teleport = AddObstacle(statement, part, "Teleport");
    teleport.link = statement.Text();
    teleport.variant = statement.Choice({"both", "in", "out"}, 0);
}

void Crystals(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& crystals = AddObstacle(statement, part, "");
    // The id depends on an argument that follows the point, so it is filled in once AddObstacle
    // has read that point. Choices count from 0 and ids from 1: the default gives Spike_1.
    crystals.id = fmt::format("Spike_{}", statement.Choice({"1", "2", "3"}, 0) + 1);
}

void Pad(Statement& statement, PlannedPart& part) {
    ItemOnTrackData& pad = AddObstacle(statement, part, "DirectionalPlatform");
    pad.variant = statement.Choice({"white", "green", "red"}, 0);
}

void InnerWall(Statement& statement, PlannedPart& part) {
    const std::vector<Vec2> points = ReadPoints(statement);
    if (points.size() < 2) statement.Fail("it needs two points or more");
    // Neighbouring segments share a point, so three points make two walls. Only x and z are kept;
    // the height is dropped.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = part.ToLocal(points[i - 1]);
        const Vec3 to = part.ToLocal(points[i]);
        part.record.innerWalls.push_back({{from.x, from.z}, {to.x, to.z}});
    }
}

void Hole(Statement& statement, PlannedPart& part) {
    AddHole(part, statement.Pair());
}

using Reader = std::function<void(Statement&, PlannedPart&)>;

// The returned reader keeps the pointer, not a copy of the text, and lives as long as the static
// table. The id must therefore be a string literal.
Reader Plain(const char* id) {
    return [id](Statement& statement, PlannedPart& part) { AddObstacle(statement, part, id); };
}

// A patch, or without arguments from wall to wall.
Reader Surface(const char* id) {
    return [id](Statement& statement, PlannedPart& part) {
        // Asked before the centre is read, as reading it uses up arguments.
        const bool isPatch = statement.hasArgument();
        const Vec2 centre = isPatch ? statement.Pair() : Vec2(0, part.extent.y / 2);
        ItemOnTrackData& surface = AddObstacle(statement, part, id, centre);
        // Set after AddObstacle, so it overrides a `size` or `w` option. The whole surface stops
        // at the inner faces of the side walls but runs the full length.
        surface.size = isPatch ? statement.Pair() : part.extent - Vec2(2 * TrackPartBase::WALL_WIDTH, 0);
    };
}

Reader Moving(const char* id) {
    return [id](Statement& statement, PlannedPart& part) {
        // The travel is a plan direction turned into the part's frame. It has no height, so the
        // motion is level in that frame even on a slope. Without options there is no travel, and
        // period and phase are 0.
        AddObstacle(statement, part, id).motion = {
            .travel = part.ToLocalDirection(statement.PairOption("travel").value_or(Vec2())),
            .period = statement.NumberOption("period").value_or(0),
            .phase = statement.NumberOption("phase").value_or(0)};
    };
}

// Built at the first call and shared from then on. A new word needs an entry here and nowhere else
// for Knows and Read to accept it.
const std::map<std::string_view, Reader>& Readers() {
    static const std::map<std::string_view, Reader> READERS{
        {"coin", Coin},
        {"coins", CoinRow},
        {"arc", CoinArc},
        {"ring", CoinRing},
        {"gift", Gift},
        {"extra", ExtraHits},
        {"key", Key},
        {"door", Door},
        {"teleport", Teleport},
        {"crystal", Crystals},
        {"pad", Pad},
        {"wall", InnerWall},
        {"hole", Hole},
        {"rhomb", Plain("Rhomb")},
        {"bumper", Plain("Sphere")},
        {"jump", Plain("JumpPlatform")},
        {"sand", Surface("Sand")},
        {"ice", Surface("Ice")},
        {"water", Surface("Water")},
        {"gate", Moving("Gate")},
        {"slider", Moving("Slider")},
        {"swinger", Moving("Swinger")},
        {"spinner", Moving("Spinner")},
    };
    return READERS;
}

}  // namespace

bool Knows(std::string_view word) {
    return Readers().contains(word);
}

// The lookup throws std::out_of_range for a word that is not in the table, so ask Knows first.
void Read(Statement& statement, PlannedPart& part) {
    Readers().at(statement.word())(statement, part);
}

// Goes by the id in the record, so it sees holes from a `hole` statement as well as those added by
// PlanRoute::Finish.
bool HasHole(const PlannedPart& part) {
    return std::ranges::count(part.record.obstacles, HOLE, &ItemOnTrackData::id) > 0;
}

// Takes no Statement, so that a hole can also be added after the text has been read.
void AddHole(PlannedPart& part, Vec2 point) {
    part.record.obstacles.emplace_back(std::string(HOLE), Placement(part.ToLocal(point)));
}

}  // namespace Golf::World::PlanItems
