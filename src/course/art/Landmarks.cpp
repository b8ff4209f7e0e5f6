/*
 * Models the scenery as recipes that draw into a MeshBuilder around the origin, with fronts
 * towards -z. Walls and roofs are mostly lathed: levels run from the top down as radius, height
 * and colour, and two levels at one height make a flat ledge. Boxes stand on the point they are
 * given. Finishes and placements last for the scope of the variable that holds them, so inner
 * blocks and the order of statements decide what they affect. House serves two buildings, and
 * Windmill joins a tower and sails that can also be drawn apart.
 */
#include "course/art/Landmarks.h"

#include "course/art/Paints.h"
#include "course/art/Shapes.h"

namespace Golf::Art {
namespace {

constexpr Color BLUE = 0x2C86E0_rgb;
constexpr Color LAMPLIGHT = 0xFFE27A_rgb;
constexpr Color LIMESTONE = 0xFFF0C6_rgb;
constexpr Color SANDSTONE = 0xF7C46E_rgb;
constexpr Color DOORWAY = 0x6A3550_rgb;
constexpr Color SCARF = 0xFF5D7A_rgb;
constexpr Color RED_ROCK = 0xD95B41_rgb;
constexpr Color PALE_ROCK = 0xF6A873_rgb;
constexpr Color DARK_ROCK = 0xB5434A_rgb;
constexpr Color ROCK_TOP = 0xFFB673_rgb;

void House(MeshBuilder& builder, Color wall, Color roof) {
    {
        // The prism's outline is drawn lying down; standing it up turns its second coordinate into
        // height. The block ends this turn before the roof is drawn.
        const auto upright = builder.At({}, STAND_UP);
        builder.Prism({{-0.17f, 0}, {0.17f, 0}, {0.17f, 0.22f}, {0, 0.38f}, {-0.17f, 0.22f}}, -0.18f, 0.18f, wall);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Each slab turns about the ridge at height 0.38. It reaches from 0.035 beyond the ridge
        // to 0.285 down the slope, so the two overlap at the top and overhang the wall, whose
        // slope is 0.23 long.
        const auto pitched = builder.At({0, 0.38f, 0}, {0, 0, side * -42});
        builder.Box({side * 0.125f, 0, 0}, {0.32f, 0.04f, 0.43f}, roof, 0.012f);
    }
    builder.Box({0.09f, 0.3f, 0.06f}, {0.07f, 0.19f, 0.07f}, 0xA59AC0_rgb, 0, roof);
    // Centred on the front wall at z = -0.18, so that half its thickness, 0.006, stands out.
    builder.Box({-0.05f, 0, -0.18f}, {0.09f, 0.16f, 0.012f}, DOORWAY);
    const auto lamps = builder.With(Finish::SelfLit);
    builder.Box({0.085f, 0.09f, -0.18f}, {0.07f, 0.075f, 0.012f}, LAMPLIGHT);
    // One bar runs through the whole house, 0.352 against a width of 0.34, and so makes a window
    // in both side walls.
    for (const float z : {-0.08f, 0.08f}) builder.Box({0, 0.07f, z}, {0.352f, 0.07f, 0.08f}, LAMPLIGHT);
}

}  // namespace

void WindmillTower(MeshBuilder& builder) {
    builder.Lathe({},
                  {{0, 0.74f, CORAL},
                   {0.18f, 0.5f, CORAL},
                   {0.125f, 0.5f, 0xE04A45_rgb},
                   {0.18f, 0.07f, CREAM},
                   {0.19f, 0, 0xCDBBA4_rgb}},
                  8, 22.5f);
    builder.Box({0, 0, -0.16f}, {0.08f, 0.17f, 0.04f}, 0x3F7FD6_rgb);
    builder.Box({0, 0.45f, -0.12f}, {0.04f, 0.04f, 0.2f}, WOOD);
}

void WindmillSails(MeshBuilder& builder) {
    for (int i = 0; i < 4; ++i) {
        // Quarter turns, begun at -28 degrees so that the cross stands askew. The origin is the
        // hub, which lets the sails turn about it.
        const auto around = builder.At({}, {0, 0, i * 90.0f - 28});
        builder.Box({}, {0.02f, 0.38f, 0.02f}, WOOD);
        // The cloth lies on one side of its arm, the same side for all four, as the whole arm is
        // turned.
        builder.Box({0.052f, 0.1f, 0}, {0.09f, 0.27f, 0.008f}, WHITE);
        // Thicker than the cloth by 0.004, so the stripe shows on both faces.
        builder.Box({0.052f, 0.3f, 0}, {0.092f, 0.04f, 0.012f}, CORAL);
    }
    Boulder(builder, {0, 0, -0.02f}, 0.036f, CORAL, CORAL);
}

void Windmill(MeshBuilder& builder) {
    WindmillTower(builder);
    // Placed after the tower is drawn, so that only the sails move to the hub.
    const auto hub = builder.At(WINDMILL_HUB);
    WindmillSails(builder);
}

void Cottage(MeshBuilder& builder) {
    House(builder, CREAM, CORAL);
}

void Cabin(MeshBuilder& builder) {
    House(builder, 0xE5535F_rgb, WHITE);
}

void Lighthouse(MeshBuilder& builder) {
    // From 0.53 down to 0.14 the radius grows by 0.013 for each 0.13 of height, which keeps the
    // striped wall straight.
    builder.Lathe({},
                  {{0.125f, 0.58f, INDIGO},
                   {0.125f, 0.555f, INDIGO},
                   {0.085f, 0.53f, WHITE},
                   {0.098f, 0.4f, CORAL},
                   {0.111f, 0.27f, WHITE},
                   {0.124f, 0.14f, CORAL},
                   {0.14f, 0, WHITE}},
                  10);
    builder.Lathe({}, {{0, 0.8f, CORAL}, {0.1f, 0.69f, CORAL}}, 10);
    builder.Box({0, 0, -0.125f}, {0.065f, 0.11f, 0.03f}, DOORWAY);
    const auto lamp = builder.With(Finish::SelfLit);
    // Fills the space between the gallery's top at 0.58 and the roof's edge at 0.69; a change to
    // either must be made here too.
    builder.Lathe({}, {{0.062f, 0.69f, LAMPLIGHT}, {0.062f, 0.58f, LAMPLIGHT}});
}

void Fence(MeshBuilder& builder) {
    for (const float x : {-0.15f, -0.05f, 0.05f, 0.15f}) builder.Box({x, 0, 0}, {0.034f, 0.12f, 0.026f}, CREAM, 0.01f);
    builder.Box({0, 0.055f, 0}, {0.36f, 0.026f, 0.012f}, CREAM);
}

void Pond(MeshBuilder& builder) {
    const Outline shore =
        Outlines::Smooth({{-0.24f, -0.1f}, {0.05f, -0.2f}, {0.25f, -0.04f}, {0.14f, 0.2f}, {-0.16f, 0.16f}}, 2);
    const auto painted = builder.With(Finish::Decal);
    builder.Flat(shore, 0.003f, CREAM);
    // Each layer is cut back from the shore itself, not from the layer before, and lies a little
    // higher so that it covers the middle of the one below.
    builder.Flat(Outlines::Offset(shore, -0.018f), 0.005f, 0x1668C4_rgb);
    builder.Flat(Outlines::Offset(shore, -0.036f), 0.007f, WATER_BLUE);
    builder.Flat(Outlines::Offset(shore, -0.075f), 0.008f, 0x4FC3FF_rgb);
    for (const Vec3& place : {Vec3(-0.05f, 0.01f, 0.045f), Vec3(0.05f, 0.01f, -0.045f)}) {
        const auto small = builder.At(place, {}, 0.55f);
        Squiggle(builder, {}, WHITE);
    }
}

void Pyramid(MeshBuilder& builder) {
    constexpr float STEP = 0.087f;
    for (int i = 0; i < 5; ++i) {
        // Sides shrink from 0.58 to 0.188, leaving a tread of 0.049 all round.
        const float side = 0.58f - i * 0.098f;
        builder.Box({0, i * STEP, 0}, {side, STEP, side}, SANDSTONE, 0, 0xFFE3A0_rgb);
    }
    // Four sides turned by 45 degrees line up with the steps. A radius of 0.1 gives a side of
    // 0.14, which fits on the top step.
    builder.Lathe({}, {{0, 0.55f, BLUE}, {0.1f, 5 * STEP, 0x2CB5E8_rgb}}, 4, 45);
    builder.Box({0, 0, -0.278f}, {0.128f, 0.174f, 0.058f}, LIMESTONE);
    // Its front lies at z = -0.31, 0.003 ahead of the porch, so the dark opening is not buried.
    builder.Box({0, 0, -0.281f}, {0.07f, 0.128f, 0.058f}, DOORWAY);
}

void Column(MeshBuilder& builder) {
    for (const float y : {0.0f, 0.4f}) builder.Box({0, y, 0}, {0.145f, 0.04f, 0.145f}, LIMESTONE, 0.008f);
    // The shaft starts inside the base and ends where the upper slab begins, at 0.4.
    builder.Lathe({}, {{0.05f, 0.4f, LIMESTONE}, {0.05f, 0.35f, BLUE}, {0.055f, 0, LIMESTONE}});
}

void Obelisk(MeshBuilder& builder) {
    builder.Box({}, {0.24f, 0.05f, 0.24f}, SANDSTONE, 0.012f);
    // Starts at 0.05, the top of the plinth, with its four sides turned to match the plinth's.
    builder.Lathe({},
                  {{0, 0.65f, GOLD},
                   {0.07f, 0.55f, GOLD},
                   {0.073f, 0.5f, LIMESTONE},
                   {0.076f, 0.46f, BLUE},
                   {0.098f, 0.14f, LIMESTONE},
                   {0.101f, 0.1f, BLUE},
                   {0.105f, 0.05f, LIMESTONE}},
                  4, 45);
}

void Tent(MeshBuilder& builder) {
    // The roof's rim at 0.22 overhangs the wall, which starts at 0.19 and leans out to 0.2 at the
    // ground.
    builder.Lathe({},
                  {{0, 0.36f, CREAM},
                   {0.07f, 0.27f, CORAL},
                   {0.145f, 0.2f, CREAM},
                   {0.22f, 0.15f, CORAL},
                   {0.22f, 0.125f, BLUE},
                   {0.19f, 0.125f, CREAM},
                   {0.2f, 0, CREAM}},
                  8, 22.5f);
    builder.Box({0, 0, -0.178f}, {0.08f, 0.12f, 0.02f}, DOORWAY);
    Boulder(builder, {0, 0.37f, 0}, 0.024f, COIN_GOLD, GOLD);
}

void Mesa(MeshBuilder& builder) {
    // The radius drops to 0.17 at 0.43 between wider layers, which gives the rock a waist. The
    // foot goes 0.02 below ground, so that no gap opens under it.
    Crag(builder,
         {{0.19f, 0.6f, ROCK_TOP},
          {0.205f, 0.57f, ROCK_TOP},
          {0.205f, 0.48f, RED_ROCK},
          {0.17f, 0.43f, DARK_ROCK},
          {0.185f, 0.34f, PALE_ROCK},
          {0.2f, 0.22f, RED_ROCK},
          {0.215f, 0.14f, PALE_ROCK},
          {0.275f, -0.02f, RED_ROCK}},
         7, 3);
}

void RockArch(MeshBuilder& builder) {
    for (const float x : {-0.17f, 0.17f}) {
        const auto leg = builder.At({x, 0, 0});
        Crag(builder,
             {{0.085f, 0.4f, DARK_ROCK},
              {0.07f, 0.3f, DARK_ROCK},
              {0.075f, 0.2f, PALE_ROCK},
              {0.085f, 0.1f, RED_ROCK},
              {0.125f, -0.02f, PALE_ROCK}},
             6, x < 0 ? 1 : 2);
    }
    // Loft levels give an inset instead of a radius; negative values pull the outline in and bevel
    // the slab. Its underside at 0.38 lies below the legs' tops at 0.4, so the parts interlock.
    builder.Loft({{-0.28f, -0.04f}, {-0.17f, -0.11f}, {0.2f, -0.1f}, {0.29f, 0.02f}, {0.18f, 0.11f}, {-0.21f, 0.1f}},
                 {{-0.02f, 0.5f, ROCK_TOP}, {0, 0.475f, ROCK_TOP}, {0, 0.42f, RED_ROCK}, {-0.03f, 0.38f, RED_ROCK}});
}

void WaterTower(MeshBuilder& builder) {
    constexpr Color STAVES = 0xE9A868_rgb;
    constexpr Color TEAL = 0x19B5B0_rgb;
    // The corners of the square serve as the feet of the four legs.
    for (const Vec3& foot : Outlines::AtHeight(Outlines::Rectangle({0.18f, 0.18f}), 0)) {
        builder.Box(foot, {0.028f, 0.3f, 0.028f}, WOOD);
    }
    builder.Box({0, 0.13f, 0}, {0.2f, 0.02f, 0.2f}, WOOD);
    // The tank's lower rim at 0.295 takes in the legs' tops at 0.3.
    builder.Lathe({},
                  {{0, 0.65f, TEAL},
                   {0.17f, 0.53f, TEAL},
                   {0.14f, 0.53f, STAVES},
                   {0.14f, 0.44f, STAVES},
                   {0.14f, 0.415f, DOORWAY},
                   {0.14f, 0.32f, STAVES},
                   {0.165f, 0.32f, WOOD},
                   {0.165f, 0.295f, WOOD}},
                  10);
}

void Campfire(MeshBuilder& builder) {
    for (const Vec3& stone : Outlines::AtHeight(Outlines::Circle(0.07f, 6), 0.01f)) {
        Boulder(builder, stone, 0.026f, 0x8E86B0_rgb, 0xD5CCE6_rgb);
    }
    Halo(builder, 0.02f, 0.17f, 0.005f, LAMPLIGHT.WithAlpha(0.7f));
    Shard(builder, 0.035f, 0.14f, 0xFF6A2B_rgb, GOLD);
}

void Snowman(MeshBuilder& builder) {
    constexpr Color HAT = 0x2B2F6B_rgb;
    Puffball(builder, {0, 0.08f, 0}, 0.1f, WHITE, WHITE);
    Puffball(builder, {0, 0.23f, 0}, 0.07f, WHITE, WHITE);
    // The scarf hides the joint: the lower ball ends at 0.18 and the upper begins at 0.16.
    builder.Lathe({}, {{0.07f, 0.19f, SCARF}, {0.075f, 0.16f, SCARF}});
    builder.Lathe({0, 0, 0.015f}, {{0.04f, 0.36f, HAT}, {0.04f, 0.3f, HAT}, {0.06f, 0.295f, HAT}});
    for (const float x : {-0.026f, 0.026f}) builder.Box({x, 0.255f, -0.06f}, Vec3(0.015f), INK);
    // Standing up turns the lathe's height towards -z, so the nose points forwards and ends 0.07
    // ahead of its base.
    const auto nose = builder.At({0, 0.24f, -0.06f}, STAND_UP);
    builder.Lathe({}, {{0, 0.07f, WHITE}, {0.015f, 0, 0xFF8A2B_rgb}}, 5);
}

void Igloo(MeshBuilder& builder) {
    constexpr Color BLOCKS = 0xD5EBFF_rgb;
    builder.Lathe({},
                  {{0.06f, 0.22f, WHITE},
                   {0.135f, 0.185f, BLOCKS},
                   {0.185f, 0.125f, WHITE},
                   {0.21f, 0.06f, BLOCKS},
                   {0.215f, 0, WHITE}},
                  10);
    // The lathe's height now runs forwards. The porch starts at 0.1, hidden in the dome, and ends
    // at 0.28, beyond the dome's radius of 0.215.
    const auto porch = builder.At({0, 0.03f, 0}, STAND_UP);
    builder.Lathe({}, {{0.06f, 0.28f, 0x343C8A_rgb}, {0.09f, 0.28f, WHITE}, {0.09f, 0.1f, BLOCKS}}, 10);
}

void IceSpires(MeshBuilder& builder) {
    constexpr Color DARK = 0x6FB4F0_rgb;
    Shard(builder, 0.085f, 0.5f, DARK, ICE_BLUE);
    for (int i = 0; i < 3; ++i) {
        // The three stand at 10, 120 and 230 degrees and shrink from 0.32 to 0.22, so the ring
        // looks uneven.
        const auto around = builder.At({}, {0, 10 + i * 110.0f, 0});
        // Applied within the turn above, so that each spire leans away from the middle. The foot
        // is sunk to keep its tilted base in the ground.
        const auto leaning = builder.At({0.08f, -0.02f, 0}, {0, 0, -20});
        Shard(builder, 0.055f, 0.32f - i * 0.05f, DARK, ICE_BLUE);
    }
}

void Sailboat(MeshBuilder& builder) {
    // Two levels at 0.08 make a white rim around the deck; the hull then narrows by 0.035 towards
    // the bottom.
    builder.Loft({{-0.2f, -0.08f}, {0.1f, -0.09f}, {0.27f, 0}, {0.1f, 0.09f}, {-0.2f, 0.08f}},
                 {{-0.018f, 0.08f, 0xF5C98A_rgb}, {0, 0.08f, WHITE}, {-0.035f, 0, CORAL}});
    builder.Box({0.02f, 0.08f, 0}, {0.016f, 0.42f, 0.016f}, WOOD);
    const auto canvas = builder.With(Finish::SelfLit);
    // Both sails keep 0.007 clear of the mast, which spans x = 0.012 to 0.028.
    builder.Sheet({{0.005f, 0.49f, 0}, {0.005f, 0.13f, 0}, {-0.2f, 0.13f, -0.03f}}, WHITE);
    builder.Sheet({{0.035f, 0.44f, 0}, {0.22f, 0.12f, -0.02f}, {0.035f, 0.13f, 0}}, GOLD);
}

}  // namespace Golf::Art
