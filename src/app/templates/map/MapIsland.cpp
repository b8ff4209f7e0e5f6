/*
 * Shapes one island of the map and draws it as a mesh. Around makes an island with levels and a
 * road from a page layout, and Islet a small bare one; both hand a coast to the constructor, which
 * finds its bounds. Draw then lays the land, patches and road, and fills the rest with landmarks,
 * plants and litter at random places. HasRoom keeps these off the coast, the road, the levels and
 * the plots in `taken`. Layout is in canvas units until Under turns it into world units.
 */
#include "app/templates/map/MapIsland.h"

#include "app/templates/map/MapGround.h"
#include "course/art/Paints.h"
#include "course/art/Plants.h"
#include "course/art/Shapes.h"
#include "engine/motion/Ease.h"

namespace Golf::App {
namespace {

using namespace MapGround;
using Art::operator""_rgb;

// In canvas units.
constexpr float COAST_STEP = 190;
constexpr float NEAREST_COAST = 360;  // from the middle of the page
constexpr float FARTHEST_COAST = 560;
constexpr float COAST_CLEARANCE = 210;  // from the road

// In world units.
constexpr float ROAD_HALF_WIDTH = 0.16f;
// Added on both sides of the road, so the whole strip is 2 * (0.16 + 0.035) = 0.39 wide.
constexpr float ROAD_EDGE = 0.035f;
constexpr float LEVEL_RADIUS = 0.36f;
constexpr float PHONE_HALF_WIDTH = 1.85f;  // landmarks stay where every screen shows them
// Coasts lie some 2.5 units from the middle, so this amounts to no limit.
constexpr float ANYWHERE = 100;
constexpr float PLANTS_PER_AREA = 3.4f;  // attempts, for each square unit
constexpr float LITTER_PER_AREA = 4;
constexpr float PATCHES_PER_AREA = 0.45f;
constexpr int LANDMARK_ATTEMPTS = 80;  // at each size
constexpr float LARGEST_LANDMARK = 1.15f;
constexpr float SMALLEST_LANDMARK = 0.6f;
constexpr float LANDMARK_SIZE_STEP = 0.12f;

// The surface and the edge.
std::pair<Color, Color> RoadColors(TrackSkinType skin) {
    switch (skin) {
        case TrackSkinType::Sand: return {0xFFFDF4_rgb, 0xEDB75E_rgb};
        case TrackSkinType::Canyon: return {0xFFF3DC_rgb, 0xE5834E_rgb};
        case TrackSkinType::Snow: return {Art::ICE_BLUE, 0x8FB8F5_rgb};
        default: return {0xFFF0C6_rgb, 0x74C63C_rgb};
    }
}

// Where the road crosses a height of the page.
float RoadAt(const std::vector<Vec2>& points, float y) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (y <= points[i].y) return Lerp(points[i - 1].x, points[i].x, InverseLerp(points[i - 1].y, points[i].y, y));
    }
    return points.back().x;
}

// A curve through every point.
Outline Winding(const Outline& points) {
    constexpr int STEPS = 8;
    Ring path;
    for (const Vec2& point : points) path.push_back(AtHeight(point));
    // Three points give 16 steps and 17 points of curve. A single point would make the count 0 and
    // the division below meaningless, so there must be two.
    const int count = STEPS * static_cast<int>(points.size() - 1);
    Outline curve;
    for (int i = 0; i <= count; ++i) {
        const Vec3 point = PointOnPath(path, static_cast<float>(i) / static_cast<float>(count));
        curve.emplace_back(point.x, point.z);
    }
    return curve;
}

}  // namespace

// The coast must not be empty, and `outline` must be declared before `low` and `high`, which start
// from its first point. The island seeds a stream of its own with one draw from the caller's, so
// however much it draws later, the islands after it stay the same.
MapIsland::MapIsland(Outline coast, const Climate& climate, RandomStream& random)
    : outline(Outlines::CounterClockwise(std::move(coast))),
      skin(climate.skin),
      palette(climate.palette),
      random(random.Bits()),
      low(outline.front()),
      high(outline.front()) {
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
}

MapIsland MapIsland::Around(const MapLayout::Island& island, bool hasBridgeBelow, bool hasBridgeAbove,
                            const Climate& climate, RandomStream& random) {
    const Vec2 below = island.points.front() - Vec2{0, MapLayout::SHORE};
    const Vec2 above = island.points.back() + Vec2{0, MapLayout::SHORE};
    // A span of 1000 gives 5 rows; a short island still gets 3, enough for an uneven coast.
    const int rows = std::max(static_cast<int>((above.y - below.y) / COAST_STEP), 3);

    // Up the right side and down the left, each from a level stretch of shore for the bridge to land on.
    Outline coast;
    for (const float side : {1.f, -1.f}) {
        const auto [from, to] = side > 0 ? std::pair(below, above) : std::pair(above, below);
        coast.push_back(Under(from + Vec2{side * 170, 0}));
        for (int row = 0; row < rows; ++row) {
            const float y = Lerp(from.y, to.y, (static_cast<float>(row) + 0.5f) / static_cast<float>(rows));
            const float reach = random.Range(NEAREST_COAST, FARTHEST_COAST);
            // The coast gives way to the road. With the road at 300 and a reach of 400, the right
            // side moves out to 510, while the left stays at -400.
            coast.push_back(Under({side * std::max(reach, side * RoadAt(island.points, y) + COAST_CLEARANCE), y}));
        }
        coast.push_back(Under(to + Vec2{side * 170, 0}));
    }

    MapIsland land(Outlines::Smooth(coast, 1), climate, random);
    for (const Vec2& point : island.points) land.levels.push_back(Under(point));
    land.road = Winding(land.levels);
    // The road is carried on to 20 units inside the shore where a bridge lands. This comes after
    // Winding, so that the curve itself is led by the levels alone.
    if (hasBridgeBelow) land.road.insert(land.road.begin(), Under(below + Vec2{0, 20}));
    if (hasBridgeAbove) land.road.push_back(Under(above - Vec2{0, 20}));
    land.road = Outlines::Smooth(land.road, 1, false);
    return land;
}

// Nine points of a circle, each pushed in or out a little. It has no levels and no road, which
// Draw takes as the sign of an islet.
MapIsland MapIsland::Islet(Vec2 centre, float radius, const Climate& climate, RandomStream& random) {
    Outline coast = Outlines::Circle(radius, 9, {}, random.Range(0.f, 40.f));
    for (Vec2& point : coast) point = centre + point * random.Range(0.88f, 1.1f);
    return {coast, climate, random};
}

// Large things go first, while there is room. Each one planted stays in `taken` and the random
// stream moves on, so a second call would give a different picture.
void MapIsland::Draw(MeshBuilder& builder, const std::vector<std::string>& landmarks) {
    DrawLand(builder);
    DrawPatches(builder);
    DrawRoad(builder);
    for (const std::string& name : landmarks) {
        // As large as there is room for.
        for (float size = LARGEST_LANDMARK; size > SMALLEST_LANDMARK; size -= LANDMARK_SIZE_STEP) {
            if (Plant(builder, MapProps::FindLandmark(name)->Scaled(size), LANDMARK_ATTEMPTS, PHONE_HALF_WIDTH)) break;
        }
    }

    const std::span<const MapProps::Prop> plants = MapProps::Plants(skin);
    // An islet gets one plant in the middle and no litter. `placed` has to stay in scope until the
    // plant is drawn.
    if (levels.empty()) {
        const auto placed = builder.At(AtHeight((low + high) / 2.f));
        return plants.front().draw(builder);
    }
    // An area of 10 gives 34 attempts, and a fraction adds one more. Misses are not repeated, so a
    // crowded island ends up with fewer plants.
    for (float left = area() * PLANTS_PER_AREA; left > 0; --left) {
        Plant(builder, plants[random.Range(0, static_cast<int>(plants.size()))], 1, ANYWHERE);
    }
    DrawLitter(builder);
}

// The profile runs from the top over a rounded rim and down the lip, then steps in to the rock,
// which widens again towards the sea.
void MapIsland::DrawLand(MeshBuilder& builder) const {
    builder.Loft(outline, {{-0.04f, 0, palette.islandTop},
                           {0, -0.03f, palette.islandTop},
                           {0, -0.11f, palette.islandLip},
                           {-0.04f, -0.11f, palette.rock[0]},
                           {-0.03f, -0.3f, palette.rock[0]},
                           {0.03f, SEA_LEVEL, palette.rock[1]}});

    const auto decal = builder.With(Finish::Decal);
    const auto surround = [&](float width, float lift, Color color) {
        builder.Band(Outlines::AtHeight(outline, SEA_LEVEL + lift),
                     Outlines::AtHeight(Outlines::Offset(outline, width), SEA_LEVEL + lift), color);
    };
    // The wide band of light water lies lower and the narrow foam above it, so the foam covers its
    // inner part.
    surround(0.34f, 0.01f, 0x5AD3F7_rgb);
    const auto foam = builder.With(Finish::SelfLit);
    surround(0.12f, 0.02f, 0xEAFDFF_rgb);
}

void MapIsland::DrawRoad(MeshBuilder& builder) const {
    const auto decal = builder.With(Finish::Decal);
    const auto lay = [&](float halfWidth, float y, Color color) {
        Ring left;
        Ring right;
        for (std::size_t i = 0; i < road.size(); ++i) {
            // The direction runs from the previous point to the next, or along the only segment at
            // an end. Neighbouring pieces share their corners, so bends leave no gaps. Heading (0,
            // 1), `across` points to (1, 0), the right.
            const Vec2 along = Normalized(road[std::min(i + 1, road.size() - 1)] - road[i > 0 ? i - 1 : 0]);
            const Vec2 across = Vec2{along.y, -along.x} * halfWidth;
            left.push_back(AtHeight(road[i] - across, y));
            right.push_back(AtHeight(road[i] + across, y));
        }
        for (std::size_t i = 1; i < road.size(); ++i) {
            builder.FaceTowards(Axis::UP, {left[i - 1], left[i], right[i]}, color);
            builder.FaceTowards(Axis::UP, {left[i - 1], right[i], right[i - 1]}, color);
        }
    };
    const auto [surface, edge] = RoadColors(skin);
    // The edge is laid wider and lower, so it shows as a border. Both heights are above the
    // patches at 0.006, which therefore need not avoid the road.
    lay(ROAD_HALF_WIDTH + ROAD_EDGE, 0.012f, edge);
    lay(ROAD_HALF_WIDTH, 0.018f, surface);
}

void MapIsland::DrawPatches(MeshBuilder& builder) {
    const auto decal = builder.With(Finish::Decal);
    for (float left = area() * PATCHES_PER_AREA; left > 0; --left) {
        const Vec2 centre = RandomPlace();
        const float radius = random.Range(0.3f, 0.62f);
        // The patch's points reach at most 1.15 times the radius, so a clearance of 1.2 keeps them
        // inland: a radius of 0.5 needs 0.6.
        if (!Contains(outline, centre) || DistanceTo(outline, centre, true) < radius * 1.2f) continue;
        Outline patch = Outlines::Circle(radius, 7);
        for (Vec2& point : patch) point = centre + point * random.Range(0.75f, 1.15f);
        builder.Flat(Outlines::Smooth(patch, 2), 0.006f, Lerp(palette.islandTop, palette.islandLip, 0.3f));
    }
}

void MapIsland::DrawLitter(MeshBuilder& builder) {
    const bool isMeadow = skin == TrackSkinType::Grass;
    for (int i = 0; static_cast<float>(i) < area() * LITTER_PER_AREA; ++i) {
        const Vec2 place = RandomPlace();
        // Outside the meadow every odd turn is dropped, which halves the litter. Litter is not
        // entered in `taken`, so pieces may touch one another.
        if (!HasRoom(place, 0.06f, 0) || (!isMeadow && i % 2)) continue;
        const auto placed = builder.At(AtHeight(place), {0, random.Range(0.f, 360.f), 0}, 1.3f);
        // Bare land gets boulders, with a tuft on every sixth turn except on snow. A meadow gets
        // tufts on odd turns and flowers on even ones, with a mushroom in place of each seventh
        // flower: turn 2 is white, 4 is tinted and 14 is a mushroom.
        if (!isMeadow && (i % 3 || skin == TrackSkinType::Snow)) {
            Art::Boulder(builder, {0, 0.01f, 0}, random.Range(0.025f, 0.06f), palette.rock[0], palette.islandTop);
        } else if (!isMeadow || i % 2) {
            Art::Tuft(builder);
        } else if (i % 14 == 0) {
            Art::Mushroom(builder);
        } else {
            Art::Flower(builder, i % 4 ? Art::WHITE : 0xFF8FB5_rgb);
        }
    }
}

// Tells whether the prop found a place. Only then is its plot reserved, so a failed try leaves
// nothing behind but used random numbers.
bool MapIsland::Plant(MeshBuilder& builder, const MapProps::Prop& prop, int attempts, float maxDistanceFromMiddle) {
    for (; attempts > 0; --attempts) {
        const Vec2 place = RandomPlace();
        if (std::abs(place.x) > maxDistanceFromMiddle || !HasRoom(place, prop.radius, prop.height)) continue;
        taken.push_back({place, prop.radius});
        // Turned a little towards the sun, which shows two sides of a building and lights its front.
        const float yaw = random.Range(18.f, 36.f);
        const auto placed = builder.At(AtHeight(place), {0, yaw, 0}, prop.scale);
        prop.draw(builder);
        return true;
    }
    return false;
}

// Picks from the box around the island, so the place may be in the sea; callers have to test it.
Vec2 MapIsland::RandomPlace() {
    const float x = random.Range(low.x, high.x);
    return {x, random.Range(low.y, high.y)};
}

bool MapIsland::HasRoom(Vec2 place, float radius, float height) const {
    // A radius of 0.2 needs 0.2 to the coast. From 0.5 upwards the need stays at 0.44, so large
    // things may overhang the shore a little.
    if (!Contains(outline, place) || DistanceTo(outline, place, true) < std::min(radius, 0.5f) * 0.8f + 0.04f)
        return false;
    for (const Plot& plot : taken) {
        if (glm::distance(place, plot.centre) < radius + plot.radius + 0.03f) return false;
    }
    // From 45 degrees above, a thing hides as much ground behind it as it is tall.
    for (const float behind : {0.f, height * 0.6f}) {
        const Vec2 covered = place + Vec2{0, behind};
        // Both the foot and the ground behind must be clear: with a radius of 0.2 and a height of
        // 1, the road must be 0.395 away from the place and from the point 0.6 behind it.
        if (DistanceTo(road, covered, false) < radius + ROAD_HALF_WIDTH + ROAD_EDGE) return false;
        for (const Vec2& level : levels) {
            if (glm::distance(covered, level) < radius + LEVEL_RADIUS) return false;
        }
    }
    return true;
}

}  // namespace Golf::App
