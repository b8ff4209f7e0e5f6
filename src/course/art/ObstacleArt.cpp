/*
 * Builds the meshes of the course's obstacles and moving props from lofts, lathes, boxes and
 * bands. The public functions hand Mesh::Lazy a lambda that copies its arguments, so it can run
 * after the function has returned. The helpers in the unnamed namespace draw into whatever
 * placement and finish their caller has set on the builder. A placement or finish holds while the
 * local returned by At or With lives, so those locals need their names and scopes although nothing
 * reads them.
 */
#include "course/art/ObstacleArt.h"

#include <algorithm>
#include <cmath>

#include "course/art/Paints.h"
#include "course/art/Shapes.h"

namespace Golf::Art {
namespace {

using Outlines::AtHeight;
using Outlines::Circle;

constexpr Color NAVY = 0x3B3F86_rgb;
constexpr float CRYSTAL_SPACING = 0.2f;
// A multiple of 3, so that the base's pattern of one coloured wall and two white ones closes
// without a break: 18 walls, 6 of them coloured.
constexpr int TELEPORT_SIDES = 18;
// Base and swirl share this height, so the swirl stays just above the disc when it changes.
constexpr float TELEPORT_TOP = 0.035f;
constexpr int RHOMB_SIDES = 4;
constexpr int ROUND_SIDES = 24;

void CrystalCluster(MeshBuilder& builder) {
    constexpr Color DARK = 0xA3149A_rgb;
    constexpr Color LIGHT = 0xFF6CD6_rgb;
    Halo(builder, 0.03f, 0.2f, 0.014f, HAZARD_PINK.WithAlpha(0.7f));
    Shard(builder, 0.055f, 0.3f, DARK, LIGHT);
    // Four small shards stand round the tall one at 20, 115, 210 and 305 degrees; steps of 95
    // leave a last gap of 75, which keeps the ring irregular. The lean is set inside the turn, so
    // each shard tips away from the centre.
    for (int i = 0; i < 4; ++i) {
        const auto around = builder.At({}, {0, 20 + i * 95.0f, 0});
        const auto leaning = builder.At({0.035f, 0, 0}, {0, 0, -32});
        Shard(builder, 0.036f, i % 2 ? 0.18f : 0.15f, DARK, LIGHT);
    }
}

// White and indigo blocks in a row along x, white at both ends.
void StripedBar(MeshBuilder& builder, Vec3 base, Vec3 size) {
    constexpr float STRIPE = 0.135f;
    constexpr float CHAMFER = 0.014f;
    // Setting the lowest bit makes the count odd, which white at both ends needs: a length of 0.9
    // holds 6.67 stripes, cut to 6 and raised to 7, each 0.129 long. A bar shorter than one stripe
    // still gets 1, so the division by count never meets zero.
    const int count = static_cast<int>(size.x / STRIPE) | 1;
    const float side = size.z / 2;
    // The first coordinate becomes height once the bar is turned 90 degrees about z; the second is
    // depth. Only the two upper long edges are chamfered, and the underside stays flat at the
    // base.
    const Outline section{{0, -side},
                          {size.y - CHAMFER, -side},
                          {size.y, CHAMFER - side},
                          {size.y, side - CHAMFER},
                          {size.y - CHAMFER, side},
                          {0, side}};
    // It takes count + 1 levels to bound count stripes, running from one end of the bar to the
    // other.
    std::vector<MeshBuilder::Level> levels{{0, size.x / 2, WHITE}};
    for (int i = 1; i <= count; ++i) levels.push_back({0, size.x * (0.5f - float(i) / count), i % 2 ? WHITE : INDIGO});
    const auto lying = builder.At(base, {0, 0, 90});
    builder.Loft(section, levels);
}

// The cap is part of `height`: a post of 0.45 has a shaft of 0.4 and a cap of 0.05, which
// overhangs by 0.02 on each side.
void CappedPost(MeshBuilder& builder, float x, float side, float height, Color color, Color cap) {
    constexpr float CAP_HEIGHT = 0.05f;
    builder.Box({x, 0, 0}, {side, height - CAP_HEIGHT, side}, color);
    builder.Box({x, height - CAP_HEIGHT, 0}, {side + 0.04f, CAP_HEIGHT, side + 0.04f}, cap, 0.02f);
}

// Drawn lying flat and facing up, for the caller to stand upright. The keyhole lies 0.002 above
// the front at 0.055, so the two surfaces don't flicker.
void Padlock(MeshBuilder& builder) {
    constexpr Color KEYHOLE = 0x5A3410_rgb;
    const auto selfLit = builder.With(Finish::SelfLit);
    builder.Lathe({}, {{0.07f, 0.055f, GOLD}, {0.085f, 0.035f, 0xE89A10_rgb}}, 12);
    builder.Flat(Circle(0.021f, 10, {0, 0.015f}), 0.057f, KEYHOLE);
    builder.Flat({{0, 0.02f}, {0.02f, -0.045f}, {-0.02f, -0.045f}}, 0.057f, KEYHOLE);
}

// A bumper as a toy's: a white, bevelled drum on a navy foot, banded in indigo, under a glossy coral cushion that
// carries a gold stud. `sides` 4 stands it on a corner; its corners are `radius` out.
void Bumper(MeshBuilder& builder, float radius, int sides) {
    constexpr float RIM = 0.135f;  // the drum's top
    constexpr float BEVEL = 0.018f;
    constexpr Color CORAL_SHADE = 0xE0404F_rgb;
    constexpr Color CORAL_GLOSS = 0xFF9A86_rgb;
    constexpr Color GOLD_SHADE = 0xE89A10_rgb;
    constexpr Color NAVY_FOOT = 0x2E2F8F_rgb;
    const float r = radius;
    // Levels run from the top down. The foot spreads 0.012 beyond `radius`, which measures the
    // drum.
    builder.Lathe({},
                  {{r - 0.03f, RIM, WHITE},
                   {r - BEVEL * 0.3f, RIM - BEVEL * 0.3f, WHITE},
                   {r, RIM - BEVEL, WHITE},
                   {r, 0.062f, WHITE},
                   {r, 0.03f, INDIGO},
                   {r, 0.02f, WHITE},
                   {r + 0.012f, 0.012f, NAVY_FOOT},
                   {r + 0.012f, 0, NAVY_FOOT}},
                  sides);
    // The cushion stops short of the rim, so that a white ring frames it.
    const float cushion = r - 0.035f;
    const float stud = 0.3f * r;
    // The last level sinks 0.004 below the drum's top, so no gap shows under the cushion. The
    // widths mix fixed and relative sizes: a radius of 0.16 gives 0.058 at the stud's foot and
    // 0.075 at the next level, but below about 0.09 that order would reverse and the surface fold
    // back.
    builder.Lathe({},
                  {{0, 0.25f, GOLD},
                   {stud * 0.7f, 0.245f, GOLD},
                   {stud, 0.23f, COIN_GOLD},
                   {stud, 0.205f, GOLD_SHADE},
                   {stud * 1.2f, 0.192f, CORAL_GLOSS},
                   {cushion * 0.6f, 0.178f, CORAL_GLOSS},
                   {cushion * 0.85f, 0.165f, CORAL},
                   {cushion, 0.15f, CORAL},
                   {cushion, RIM + 0.004f, CORAL_SHADE},
                   {cushion - 0.01f, RIM - 0.004f, CORAL_SHADE}},
                  sides);
}

}  // namespace

MeshPtr Rhomb(float radius) {
    return Mesh::Lazy([=](MeshBuilder& builder) { Bumper(builder, radius, RHOMB_SIDES); });
}

MeshPtr RoundBumper(float radius) {
    return Mesh::Lazy([=](MeshBuilder& builder) { Bumper(builder, radius, ROUND_SIDES); });
}

MeshPtr Crystals(int variant) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        for (int i = 0; i < variant; ++i) {
            // Centres the row on the origin: three clusters stand at -0.2, 0 and 0.2, two at -0.1
            // and 0.1. A variant of 0 or less draws nothing.
            const float x = (i - (variant - 1) / 2.0f) * CRYSTAL_SPACING;
            const auto placed = builder.At({x, 0, 0}, {0, i * 50.0f, 0}, i % 2 ? 1.1f : 0.95f);
            CrystalCluster(builder);
        }
    });
}

MeshPtr TeleportBase(Color color) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto ring = [](float radius, float y) { return AtHeight(Circle(radius, TELEPORT_SIDES), y); };
        Halo(builder, 0.2f, 0.34f, 0.006f, color.WithAlpha(0.55f));
        const Ring top = ring(0.205f, TELEPORT_TOP);
        const Ring foot = ring(0.225f, 0);
        builder.Band(ring(0.17f, TELEPORT_TOP), top, WHITE);
        // The wall is built face by face, since each face has its own colour. Both rings have the
        // same number of points, so equal indices lie above each other, and the remainder joins
        // the last point to the first.
        for (size_t i = 0; i < top.size(); ++i) {
            const size_t next = (i + 1) % top.size();
            builder.Face({top[i], top[next], foot[next], foot[i]}, i % 3 ? WHITE : color);
        }
        const auto selfLit = builder.With(Finish::SelfLit);
        // A ring of radius 0 collapses to the centre, which turns the band into a disc shaded from
        // dark in the middle to `color` at the edge. Self-lighting is set only now, so the walls
        // above keep the normal finish.
        builder.Band(ring(0, TELEPORT_TOP), ring(0.17f, TELEPORT_TOP), 0x2B1F78_rgb, color);
    });
}

MeshPtr TeleportSwirl() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        constexpr int STEPS = 12;
        // Three equal arms, so the figure repeats every 120 degrees as it spins.
        for (const float turn : {0.0f, 120.0f, 240.0f}) {
            Ring inner, outer;
            for (int i = 0; i <= STEPS; ++i) {
                const Vec3 out = YawToDirection(turn - i * 15.0f);
                // The arm winds back through 180 degrees while its radius grows from 0.02 to
                // 0.158, which keeps it inside the disc of radius 0.17.
                const Vec3 middle = out * (0.02f + i * 0.0115f) + Axis::UP * (TELEPORT_TOP + 0.004f);
                // The half width follows a sine: zero at both ends and 0.012 at step 6, so the arm
                // tapers to points.
                const Vec3 half = out * (0.012f * std::sin(PI * i / STEPS));
                inner.push_back(middle - half);
                outer.push_back(middle + half);
            }
            builder.Strip(inner, outer, WHITE.WithAlpha(0.9f));
        }
    });
}

MeshPtr TeleportBeam(Color color) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const Outline rim = Circle(0.19f);
        const Color light = Lerp(color, WHITE, 0.35f);
        // The column starts at 0.04, just over the swirl at 0.039, and fades to nothing at 0.42.
        builder.Band(AtHeight(Circle(0.175f), 0.04f), AtHeight(rim, 0.42f), light.WithAlpha(0.4f), light.WithAlpha(0));
        // The two bright hoops use the column's top radius, so lower down, where it is narrower,
        // they stand slightly outside it.
        builder.Band(AtHeight(rim, 0.164f), AtHeight(rim, 0.15f), WHITE.WithAlpha(0.7f));
        builder.Band(AtHeight(rim, 0.284f), AtHeight(rim, 0.27f), WHITE.WithAlpha(0.35f));
    });
}

MeshPtr DoorPosts(float width) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        for (const float x : {-width / 2, width / 2})
            CappedPost(builder, x, 0.19f, DOOR_POST_HEIGHT, 0x5A52B8_rgb, WHITE);
    });
}

MeshPtr DoorLeaf(float width) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        // The gap between two posts 0.19 wide whose centres are `width` apart. The floor of 0.2
        // also guarantees at least two planks, so the divisions by `planks` are sound for narrow
        // doors.
        const float span = std::max(width - 0.19f, 0.2f);
        // Fits whole planks near 0.113 wide: a width of 0.75 leaves a span of 0.56, which makes 5
        // planks with a pitch of 0.112.
        const int planks = static_cast<int>(std::round(span / 0.113f));
        for (int i = 0; i < planks; ++i) {
            // Runs from just over -0.5 to just under 0.5. Its square lowers the outer planks into
            // an arched top: of 5 planks, the middle one is 0.37 high and the end ones, at 0.4,
            // are 0.29.
            const float place = (i + 0.5f) / planks - 0.5f;
            builder.Box({place * span, 0.01f, 0}, {span / planks - 0.008f, 0.37f - place * place * 0.5f, 0.05f},
                        i % 2 ? 0xE9925A_rgb : 0xF5A868_rgb, 0.015f);
        }
        // Thicker than the planks, so the rails stand out by 0.008 on both faces.
        for (const float y : {0.06f, 0.2f}) builder.Box({0, y, 0}, {span, 0.032f, 0.066f}, 0x4B3F8F_rgb);
        // One padlock for each face of the door. Its back edge, 0.035 from the middle, just clears
        // the rails at 0.033.
        for (const float side : {0.0f, 180.0f}) {
            const auto upright = builder.At({0, 0.17f, 0}, STAND_UP + Vec3(0, side, 0));
            Padlock(builder);
        }
    });
}

MeshPtr DoorCrystal(bool isLit) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        Shard(builder, 0.075f, 0.3f, isLit ? 0x0C9C9C_rgb : 0x6D77AB_rgb, isLit ? 0x5CFFE0_rgb : 0xC5CDEB_rgb);
    });
}

MeshPtr Gate(float width) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        for (const float x : {-width / 2, width / 2}) CappedPost(builder, x, 0.1f, 0.43f, WHITE, CORAL);
        // The bar is shortened by one leg's thickness, so it ends at the legs' inner faces.
        StripedBar(builder, {0, 0.3f, 0}, {width - 0.1f, 0.07f, 0.07f});
    });
}

MeshPtr SpinnerBar(float length) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        // The bar's underside at 0.03 passes just over the hub's foot, which is 0.025 high.
        StripedBar(builder, {0, 0.03f, 0}, {length, 0.085f, 0.075f});
        builder.Lathe({},
                      {{0.035f, 0.19f, GOLD},
                       {0.07f, 0.165f, GOLD},
                       {0.075f, 0.13f, COIN_GOLD},
                       {0.075f, 0.025f, NAVY},
                       {0.11f, 0.025f, NAVY},
                       {0.13f, 0, NAVY}},
                      14);
    });
}

MeshPtr SlidingBlock(Vec3 size) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        // StripedBar lays its stripes along x, so a block longer in z has its sides swapped and is
        // turned by 90 degrees: (0.2, 0.15, 0.6) is built as (0.6, 0.15, 0.2) with 5 stripes. A
        // square block stays along x.
        const bool isAlongZ = size.z > size.x;
        const auto turned = builder.At({}, {0, isAlongZ ? 90 : 0, 0});
        StripedBar(builder, {}, isAlongZ ? Vec3(size.z, size.y, size.x) : size);
    });
}

}  // namespace Golf::Art
