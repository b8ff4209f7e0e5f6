/*
 * Builds the meshes of things to collect and of the glow beneath them, and animates the floating
 * ones. Coin and extra hit share Medal, while the gift's body and lid share WrappedBox and
 * Ribbons. AddHovering splits the motion over two objects: a holder at a fixed height, which
 * callers may animate, and a child that Hover moves from the time and the camera's view.
 */
#include "course/art/PickUpArt.h"

#include <cmath>

#include "course/art/IdleMotion.h"
#include "course/art/Paints.h"
#include "course/art/Shapes.h"

namespace Golf::Art {
namespace {

using Outlines::AtHeight;
using Outlines::Circle;

constexpr float LEAN_BACK = 26;  // degrees
constexpr float SWAY = 24;       // degrees
constexpr float SWAY_PERIOD = 2.6f;
constexpr float TWIRL_PERIOD = 5.2f;
constexpr float TWIRL_TIME = 0.7f;
constexpr float BOB_HEIGHT = 0.012f;
constexpr float BOB_PERIOD = 1.9f;

// Filled by position in Coin and ExtraHit, so reordering the fields would silently swap their
// colours.
struct MedalColors {
    Color edge, rim, groove, face, emblem;
};

void Medal(MeshBuilder& builder, float radius, const MedalColors& colors, const Outline& emblem) {
    constexpr int SIDES = 16;
    constexpr float HALF_THICKNESS = 0.016f;
    const Outline rim = Circle(radius, SIDES);
    const auto selfLit = builder.With(Finish::SelfLit);
    // Draws the same front twice, turned by 180 degrees, so the emblem reads correctly from both
    // sides. The edge goes round the whole medal and is needed only once.
    for (const float side : {0.0f, 180.0f}) {
        const auto upright = builder.At({}, STAND_UP + Vec3(0, side, 0));
        if (side == 0) builder.Band(AtHeight(rim, HALF_THICKNESS), AtHeight(rim, -HALF_THICKNESS), colors.edge);
        builder.FaceTowards(Axis::UP, AtHeight(rim, HALF_THICKNESS), colors.rim);
        // Each layer lies 0.001 or 0.002 above the one before, which stops overlapping discs from
        // flickering.
        builder.FaceTowards(Axis::UP, AtHeight(Circle(radius * 0.78f, SIDES), HALF_THICKNESS + 0.001f), colors.groove);
        // The small shift makes the groove look thicker on one side, as if shaded. On a coin of
        // radius 0.082 the groove is 0.0057 wide, so a shift of 0.004 still leaves the face inside
        // it.
        builder.FaceTowards(Axis::UP, AtHeight(Circle(radius * 0.71f, SIDES, {0, -0.004f}), HALF_THICKNESS + 0.002f),
                            colors.face);
        builder.Flat(emblem, HALF_THICKNESS + 0.004f, colors.emblem);
    }
}

// Spin is applied first and the lean and camera yaw after it, so the piece turns about its own
// axis while that axis stays tilted to the view.
void Hover(MeshRenderer& renderer, float time, const View& view) {
    // Eases from 0 to 180 in the first 0.7 seconds of each period and then rests. It is doubled
    // below, so the piece makes one full turn: 0.35 seconds in, it has turned 180 degrees. Resting
    // at 360 looks the same as 0, so the restart doesn't show.
    const float twirl = glm::smoothstep(0.0f, TWIRL_TIME, Repeat(time, TWIRL_PERIOD)) * 180;
    const float yaw = YawOf(view.forward());
    renderer.transform()
        .SetLocalPosition(Axis::UP * (BOB_HEIGHT * std::sin(2 * PI * time / BOB_PERIOD)))
        .SetRotation(Euler(LEAN_BACK, yaw, 0) * Euler(0, 2 * twirl + SWAY * std::sin(2 * PI * time / SWAY_PERIOD), 0));
}

struct Wrapping {
    Color top, light, dark;
};

constexpr Wrapping PAPER{0xFF8FAB_rgb, 0xFF4F7B_rgb, 0xE23468_rgb};
constexpr Wrapping RIBBON{0xFFEA7A_rgb, GOLD, 0xFFB41F_rgb};

// Shaded by hand, so that a gift is as bright high over the course as it is on the floor.
void WrappedBox(MeshBuilder& builder, Vec3 size, const Wrapping& colors) {
    const Outline outline = Outlines::Rectangle({size.x, size.z});
    const Ring top = AtHeight(outline, size.y), bottom = AtHeight(outline, 0);
    builder.FaceTowards(Axis::UP, top, colors.top);
    for (std::size_t i = 0; i < top.size(); ++i) {
        const std::size_t next = (i + 1) % top.size();
        // The sum of two neighbouring corners points out through the middle of their wall, because
        // the outline is centred on the origin; that tells which way the wall must face. Opposite
        // walls share a shade. No underside is built.
        builder.FaceTowards(bottom[i] + bottom[next], {top[i], top[next], bottom[next], bottom[i]},
                            i % 2 ? colors.light : colors.dark);
    }
}

// Two ribbons that cross over a box.
void Ribbons(MeshBuilder& builder, float side, float height) {
    constexpr float WIDTH = 0.05f;
    constexpr float PROUD = 0.003f;
    WrappedBox(builder, {WIDTH, height + PROUD, side + 2 * PROUD}, RIBBON);
    WrappedBox(builder, {side + 2 * PROUD, height + PROUD, WIDTH}, RIBBON);
}

}  // namespace

MeshPtr Coin() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        Medal(builder, 0.082f, {0xE08600_rgb, 0xFFE45C_rgb, 0xF59E0B_rgb, COIN_GOLD, 0xFFF6B0_rgb},
              Outlines::Star(0.044f, 0.021f));
    });
}

MeshPtr ExtraHit() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        constexpr float ARM = 0.047f;
        constexpr float HALF = 0.016f;
        Outline plus;
        // Each of the four directions adds the two corners of an arm's end and the inner corner
        // before the next arm. For (1, 0) these are (0.047, -0.016), (0.047, 0.016) and (0.016,
        // 0.016), so the outline must go round towards `left`.
        for (const Vec2& out : Circle(1, 4)) {
            const Vec2 left(-out.y, out.x);
            plus.insert(plus.end(), {out * ARM - left * HALF, out * ARM + left * HALF, (out + left) * HALF});
        }
        Medal(builder, 0.095f, {0x1C5CC0_rgb, WHITE, 0x1C5CC0_rgb, 0x2B9CF5_rgb, WHITE}, plus);
    });
}

MeshPtr Key() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        constexpr Color EDGE = 0xC97400_rgb;
        constexpr float HALF_THICKNESS = 0.012f;
        const auto selfLit = builder.With(Finish::SelfLit);
        // The slant is outside the standing-up turn, so it tips the finished upright key sideways.
        const auto slanted = builder.At({}, {0, 0, -38}, 1.3f);
        const auto upright = builder.At({}, STAND_UP);
        // Makes a plate with the same face on both sides and a dark rim 0.003 wide. `proud`
        // thickens it on both sides: shaft, bow and gem reach 0.012, 0.013 and 0.015, so no two
        // overlapping faces lie in one plane.
        const auto plate = [&](const Outline& outline, float proud, Color face) {
            const float y = HALF_THICKNESS + proud;
            builder.Loft(outline, {{0, y, face}, {0.003f, y, EDGE}, {0.003f, -y, EDGE}, {0, -y, face}});
        };
        plate({{-0.016f, 0.03f},
               {-0.016f, -0.135f},
               {0.06f, -0.135f},
               {0.06f, -0.108f},
               {0.016f, -0.108f},
               {0.016f, -0.086f},
               {0.05f, -0.086f},
               {0.05f, -0.06f},
               {0.016f, -0.06f},
               {0.016f, 0.03f}},
              0, GOLD);
        plate(Circle(0.062f, 10, {0, 0.07f}), 0.001f, GOLD);
        plate(Circle(0.03f, 6, {0, 0.07f}), 0.003f, DOOR_TEAL);
    });
}

GameObject& AddHovering(GameObject& parent, MeshPtr mesh) {
    GameObject& holder = parent.AddChild("Hovering");
    holder.transform().SetLocalPosition(Axis::UP * HOVER_HEIGHT);
    IdleMotion::Add(holder, "Mesh", std::move(mesh), Hover);
    return holder;
}

MeshPtr GiftBody() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        const auto bright = builder.With(Finish::SelfLit);
        WrappedBox(builder, {0.19f, 0.15f, 0.19f}, {0xFFF3B0_rgb, PAPER.light, PAPER.dark});
        // At 0.145 the ribbons end just below the body's top of 0.15, so they show on the walls
        // only and the top stays plain under the lid.
        Ribbons(builder, 0.19f, 0.145f);
    });
}

MeshPtr GiftLid() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        const auto bright = builder.With(Finish::SelfLit);
        WrappedBox(builder, {0.22f, 0.055f, 0.22f}, {PAPER.top, 0xFF6A90_rgb, 0xF04878_rgb});
        Ribbons(builder, 0.22f, 0.055f);
        // Two cones lean to opposite sides as the loops of a bow; the sphere below hides where
        // their narrow ends meet.
        for (const float lean : {-58.0f, 58.0f}) {
            const auto loop = builder.At({0, 0.06f, 0}, {0, 35, lean});
            builder.Lathe({}, {{0.02f, 0.11f, RIBBON.top}, {0.042f, 0.085f, RIBBON.light}, {0.01f, 0, RIBBON.dark}}, 8);
        }
        builder.Sphere({0, 0.072f, 0}, 0.024f, RIBBON.top, 10);
    });
}

MeshPtr FloorGlow(float radius, Color color) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        constexpr float HEIGHT = 0.014f;  // over the paint of any surface
        const Outline core = Circle(radius * 0.3f, 18);
        // The alpha is capped so that the core is never fully opaque: 1 becomes 0.99, while 0.5
        // stays. The halo starts at the core's radius and carries the colour on outwards.
        builder.Face(AtHeight(core, HEIGHT), color.WithAlpha(std::min(color.a, 0.99f)));
        Halo(builder, radius * 0.3f, radius, HEIGHT, color);
    });
}

}  // namespace Golf::Art
