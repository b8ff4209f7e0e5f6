/*
 * Builds trees, a cactus and small ground plants out of a few low-sided shapes. Tree and
 * BlossomTree differ only in the colours they pass to RoundTree, and the two pines in the colours
 * and snow they pass to Conifer. Parts overlap on purpose to hide their joints, so moving or
 * resizing one means checking its neighbours.
 */
#include "course/art/Plants.h"

#include "course/art/Paints.h"
#include "course/art/Shapes.h"

namespace Golf::Art {
namespace {

constexpr Color LEAF_DARK = 0x2FA84F_rgb;
constexpr Color LEAF_LIGHT = 0x8BE04A_rgb;

// The main ball reaches down to 0.21 and so swallows the trunk's top at 0.3. The centres of both
// smaller balls lie inside it, which keeps the crown in one piece.
void RoundTree(MeshBuilder& builder, Color dark, Color light) {
    builder.Lathe({}, {{0.025f, 0.3f, WOOD}, {0.03f, 0.05f, WOOD}, {0.05f, 0, WOOD}}, 6);
    Puffball(builder, {0, 0.4f, 0}, 0.19f, dark, light);
    Puffball(builder, {0.12f, 0.29f, -0.07f}, 0.115f, dark, light);
    Puffball(builder, {-0.12f, 0.3f, 0.03f}, 0.105f, dark, light);
}

void Conifer(MeshBuilder& builder, Color dark, Color light, std::optional<Color> snow) {
    constexpr Color TRUNK = 0x8A5238_rgb;
    builder.Lathe({}, {{0.03f, 0.15f, TRUNK}, {0.035f, 0, TRUNK}}, 6);
    // Tiers start 0.15 apart but are 0.27 high, so each hides the tip of the one below. Radii
    // shrink from 0.2 through 0.158 to 0.116, and the green goes from dark to light. Snow colours
    // only the middle level, leaving the lower edge green. The twist keeps the seven-sided tiers
    // from lining up.
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 0.2f - tier * 0.042f;
        const Color green = Lerp(dark, light, tier / 2.0f);
        builder.Lathe({0, 0.1f + tier * 0.15f, 0},
                      {{0, 0.27f, green}, {radius * 0.72f, 0.075f, snow.value_or(green)}, {radius, 0, green}}, 7,
                      tier * 57.0f);
    }
}

void Frond(MeshBuilder& builder, Color color) {
    // Out from the trunk, height, and half width.
    constexpr Vec3 RIB[] = {
        {0, 0, 0.01f}, {0.1f, 0.07f, 0.055f}, {0.21f, 0.06f, 0.065f}, {0.3f, -0.01f, 0.04f}, {0.35f, -0.1f, 0}};
    // `side` is 0 on the midrib and -1 or 1 on the edges. The square drops both edges alike, by
    // half the half width: where the rib is 0.06 high and 0.065 wide to a side, they hang at
    // 0.0275. At the tip the width is 0, so the leaf ends in a point.
    const auto point = [](Vec3 rib, float side) { return Vec3(rib.x, rib.y - rib.z * side * side / 2, rib.z * side); };
    for (size_t i = 1; i < std::size(RIB); ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            builder.Sheet({point(RIB[i - 1], 0), point(RIB[i], 0), point(RIB[i], side), point(RIB[i - 1], side)},
                          color);
        }
    }
}

}  // namespace

void Tree(MeshBuilder& builder) {
    RoundTree(builder, LEAF_DARK, LEAF_LIGHT);
}

void BlossomTree(MeshBuilder& builder) {
    RoundTree(builder, 0xF06AA0_rgb, 0xFFC4D8_rgb);
}

void Pine(MeshBuilder& builder) {
    Conifer(builder, 0x1F9A5C_rgb, 0x4FC860_rgb, {});
}

void SnowyPine(MeshBuilder& builder) {
    Conifer(builder, 0x17917A_rgb, 0x2FB98F_rgb, WHITE);
}

void Palm(MeshBuilder& builder) {
    // Segments rise by 0.09 but are 0.1 high, so they overlap. The offset grows with the square of
    // `i`, from 0 to 0.1, which bends the trunk; the crown's x of 0.1 and height of 0.56 follow
    // from the last segment and must change with it.
    for (int i = 0; i < 6; ++i) {
        const Color bark = i % 2 ? 0xC98A4B_rgb : 0xB0713D_rgb;
        builder.Lathe({0.004f * i * i, i * 0.09f, 0}, {{0.036f, 0.1f, bark}, {0.026f, 0, bark}}, 6);
    }
    for (int i = 0; i < 7; ++i) {
        // The uneven extra of 0, 6 or 12 degrees breaks up the regular spacing of the fronds.
        const auto around = builder.At({0.1f, 0.56f, 0}, {0, i * 51.0f + i % 3 * 6, 0});
        Frond(builder, i % 2 ? 0x5FCB45_rgb : 0x36B354_rgb);
    }
    Boulder(builder, {0.07f, 0.52f, -0.04f}, 0.038f, 0x7A4A2E_rgb, WOOD);
}

void Cactus(MeshBuilder& builder) {
    constexpr Color GREEN = 0x3DBB72_rgb;
    const auto stem = [&](Vec3 base, float radius, float height) {
        builder.Lathe(base,
                      {{radius * 0.5f, height, GREEN},
                       {radius, height - radius * 0.7f, GREEN},
                       {radius, radius * 0.5f, GREEN},
                       {radius * 0.6f, 0, GREEN}},
                      7);
    };
    // The trunk starts slightly below the floor and ends at 0.48, where the blossom covers its
    // tip.
    stem({0, -0.02f, 0}, 0.058f, 0.5f);
    stem({0.125f, 0.18f, 0}, 0.037f, 0.2f);
    stem({-0.12f, 0.12f, 0}, 0.037f, 0.17f);
    // Each box runs from the trunk's axis to an arm's axis, so both its ends are buried in the
    // stems.
    builder.Box({0.06f, 0.185f, 0}, {0.13f, 0.055f, 0.05f}, GREEN);
    builder.Box({-0.06f, 0.125f, 0}, {0.13f, 0.055f, 0.05f}, GREEN);
    Boulder(builder, {0, 0.49f, 0}, 0.03f, 0xFF6FA5_rgb, 0xFF9CC2_rgb);
}

void Bush(MeshBuilder& builder) {
    Puffball(builder, {0, 0.055f, 0}, 0.095f, LEAF_DARK, LEAF_LIGHT);
    Boulder(builder, {0.09f, 0.03f, -0.03f}, 0.065f, LEAF_DARK, LEAF_LIGHT);
}

void Mushroom(MeshBuilder& builder) {
    constexpr Color RED = 0xFF5548_rgb;
    builder.Lathe({}, {{0.02f, 0.105f, RED},
                       {0.048f, 0.085f, RED},
                       {0.06f, 0.055f, RED},
                       {0.018f, 0.055f, CREAM},
                       {0.024f, 0, CREAM}});
    // The spots are level while the cap slopes: 0.034 out the cap is about 0.095 high, so 0.102
    // keeps their middles above it.
    for (const Vec2& spot : Outlines::Circle(0.034f, 4)) builder.Flat(Outlines::Circle(0.01f, 5, spot), 0.102f, WHITE);
}

void Tuft(MeshBuilder& builder) {
    constexpr Color GREEN = 0x5CB53E_rgb;
    const auto bright = builder.With(Finish::Luminous);
    // The outer blades lean 22 degrees away from the upright middle one.
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const auto leaning = builder.At({side * 0.02f, 0, 0}, {0, 0, side * -22});
        builder.Lathe({}, {{0, 0.08f, GREEN}, {0.016f, 0, GREEN}}, 3);
    }
}

void Flower(MeshBuilder& builder, Color petals) {
    builder.Flat(Outlines::Star(0.038f, 0.022f), 0.03f, petals);
    // Lies 0.003 above the petals so that it isn't lost in them.
    builder.Flat(Outlines::Circle(0.012f, 6), 0.033f, COIN_GOLD);
}

}  // namespace Golf::Art
