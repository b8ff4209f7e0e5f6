/*
 * Builds the meshes of the ball, the aim arrow, the cup and the flag. Most functions wrap a recipe
 * in Mesh::Lazy, and the recipe draws into the MeshBuilder it is given; recipes capture by value,
 * as they may run after the function has returned. Finishes and placements set through With and At
 * last as long as the variable that holds them. The flag alone moves: IdleMotion swaps between
 * pennant meshes, one for each pose.
 */
#include "course/art/BallArt.h"

#include <cmath>

#include "course/art/IdleMotion.h"
#include "course/art/Paints.h"
#include "course/art/Shapes.h"

namespace Golf::Art {
namespace {

using Outlines::AtHeight;
using Outlines::Circle;

constexpr float BALL_RADIUS = 0.06f;
constexpr float INK_EDGE = 0.006f;

// These deepen the power's colour towards the tip.
constexpr Color ARROW_NECK = 0xFFD870_rgb;
constexpr Color ARROW_TIP = 0xFF9070_rgb;
constexpr float ARROW_EDGE = 0.018f;
// The faces lie this far above their edges at y = 0, so that the two do not compete for the same
// depth.
constexpr float ARROW_FACE_HEIGHT = 0.004f;
// Shared by Shaft and HeadOutline, so that the shaft ends exactly as wide as the head's neck.
constexpr float SHAFT_END_HALF_WIDTH = 0.068f;

constexpr float CUP_RADIUS = 0.15f;
constexpr float CUP_DEPTH = 0.25f;
constexpr float CUP_TURF = 0.05f;  // the depth to which the floor's own colour reaches
constexpr int CUP_SIDES = 32;

constexpr float POLE_HEIGHT = 0.72f;
constexpr int RIPPLE_POSES = 48;
constexpr float RIPPLE_PERIOD = 1.3f;

void Shaft(MeshBuilder& builder, float edge, float y, Color end) {
    // The edge widens both ends and lengthens the near one. With ARROW_EDGE, 0.018, the half
    // widths are 0.048 and 0.086, and the strip starts at z = -0.036.
    const float near = 0.03f + edge, far = SHAFT_END_HALF_WIDTH + edge;
    const auto selfLit = builder.With(Finish::SelfLit);
    builder.Strip({{-far, y, 1}, {far, y, 1}}, {{-near, y, -2 * edge}, {near, y, -2 * edge}}, end, WHITE);
}

Outline HeadOutline() {
    // ArrowHead pairs its colours with these points by position, so the tip must stay first.
    return {{0, 0.23f}, {0.15f, -0.02f}, {SHAFT_END_HALF_WIDTH, 0}, {-SHAFT_END_HALF_WIDTH, 0}, {-0.15f, -0.02f}};
}

void CupLining(MeshBuilder& builder, float bottom, float top) {
    // The same radius and side count as the inner ring of CupRim, so that lip and lining meet
    // corner to corner.
    const Outline wall = Circle(CUP_RADIUS - 0.004f, CUP_SIDES);
    const auto selfLit = builder.With(Finish::SelfLit);
    builder.Band(AtHeight(wall, bottom), AtHeight(wall, top), WHITE);
}

void Pole(MeshBuilder& builder, Color stripe) {
    constexpr float RADIUS = 0.011f;
    std::vector<MeshBuilder::Level> levels{{RADIUS, POLE_HEIGHT, WHITE}, {RADIUS, 0.45f, WHITE}};
    // Levels run downwards: stripe colour at 0.36, 0.18 and 0, white at 0.27 and 0.09.
    for (int i = 4; i >= 0; --i) levels.push_back({RADIUS, i * 0.09f, i % 2 ? WHITE : stripe});
    levels.push_back({RADIUS, -CUP_DEPTH, WHITE});
    builder.Lathe({}, levels);
    const auto selfLit = builder.With(Finish::SelfLit);
    Puffball(builder, {0, POLE_HEIGHT + 0.015f, 0}, 0.027f, 0xF0A010_rgb, 0xFFE45C_rgb);
}

// `phase` runs from 0 to 1 as a ripple travels from the pole to the tip.
void Pennant(MeshBuilder& builder, Color color, float phase) {
    constexpr int PANELS = 7;
    const auto edge = [&](int i, float side) {
        const float along = static_cast<float>(i) / PANELS;
        const float wave = std::sin(2 * PI * (along * 1.1f - phase));
        // The factor 1 - along narrows the cloth to a point at x = 0.36, and the square root holds
        // it still at the pole, where along is 0.
        return Vec3(0.01f + along * 0.35f, 0.585f + side * 0.125f * (1 - along), 0.04f * std::sqrt(along) * wave);
    };
    const auto selfLit = builder.With(Finish::SelfLit);
    for (int i = 0; i < PANELS; ++i) {
        // Shades a panel whose z falls towards the tip: a fall of 0.05 gives 0.45 of the dark red,
        // and a rising panel gives none.
        const float fold = Clamp01((edge(i, 0).z - edge(i + 1, 0).z) * 9);
        builder.Sheet({edge(i, 1), edge(i + 1, 1), edge(i + 1, -1), edge(i, -1)}, Lerp(color, 0xA01540_rgb, fold));
    }
}

}  // namespace

MeshPtr Ball(Color color) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto bright = builder.With(Finish::Luminous);
        builder.Sphere({}, BALL_RADIUS, color, 20);
        // Inside out, so that only its rim shows, behind the ball.
        const auto selfLit = builder.With(Finish::SelfLit);
        builder.Sphere({}, -(BALL_RADIUS + INK_EDGE), Lerp(INK, color, 0.2f), 20);
    });
}

MeshPtr ShieldBubble() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        builder.Sphere({}, 0.125f, Color::Hex(0x3FB4FF, 0.5f));
        for (const float tilt : {-28.0f, 28.0f}) {
            const auto tilted = builder.At({}, {tilt, 0, tilt});
            // Just wider than the bubble's 0.125, so that the hoops lie outside it.
            const Outline hoop = Circle(0.127f);
            builder.Band(AtHeight(hoop, 0.007f), AtHeight(hoop, -0.007f), WHITE.WithAlpha(0.9f));
        }
    });
}

MeshPtr ArrowShaft() {
    return Mesh::Lazy([](MeshBuilder& builder) { Shaft(builder, 0, ARROW_FACE_HEIGHT, ARROW_NECK); });
}

MeshPtr ArrowShaftEdge() {
    return Mesh::Lazy([](MeshBuilder& builder) { Shaft(builder, ARROW_EDGE, 0, WHITE); });
}

MeshPtr ArrowHead() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        const auto selfLit = builder.With(Finish::SelfLit);
        builder.Face(AtHeight(HeadOutline(), ARROW_FACE_HEIGHT),
                     {ARROW_TIP, ARROW_NECK, ARROW_NECK, ARROW_NECK, ARROW_NECK});
    });
}

MeshPtr ArrowHeadEdge() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        const auto selfLit = builder.With(Finish::SelfLit);
        // The outline runs clockwise and is turned round first, so that a positive offset widens
        // it.
        builder.Flat(Outlines::Offset(Outlines::CounterClockwise(HeadOutline()), ARROW_EDGE), 0, WHITE);
    });
}

MeshPtr CupRim() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        const auto ring = [](float radius, float y) { return AtHeight(Circle(radius, CUP_SIDES), y); };
        const auto painted = builder.With(Finish::Decal);
        builder.Band(ring(CUP_RADIUS - 0.004f, 0.004f), ring(CUP_RADIUS + 0.024f, 0.004f), WHITE);
        // Starts 0.004 inside the lip's outer edge and 0.001 below it, which leaves no gap between
        // them.
        builder.Band(ring(CUP_RADIUS + 0.02f, 0.003f), ring(0.35f, 0.003f), WHITE.WithAlpha(0.24f));
    });
}

MeshPtr CupWall() {
    return Mesh::Lazy([](MeshBuilder& builder) { CupLining(builder, -CUP_TURF, 0.004f); });
}

MeshPtr CupBottom() {
    return Mesh::Lazy([](MeshBuilder& builder) {
        CupLining(builder, -CUP_DEPTH, -CUP_TURF);
        const auto selfLit = builder.With(Finish::SelfLit);
        // Wider than the lining's 0.146, so no slit shows around the floor.
        builder.Flat(Circle(CUP_RADIUS, CUP_SIDES), -CUP_DEPTH + 0.002f, WHITE);
    });
}

GameObject& AddFlag(GameObject& parent, Color color) {
    GameObject& flag =
        AddMesh(parent, "Flag", Mesh::Lazy([=](MeshBuilder& builder) { Pole(builder, color); })).gameObject();
    std::vector<MeshPtr> poses;
    for (int i = 0; i < RIPPLE_POSES; ++i) {
        poses.push_back(Mesh::Lazy([=](MeshBuilder& builder) { Pennant(builder, color, float(i) / RIPPLE_POSES); }));
    }
    IdleMotion::Add(flag, "Pennant", poses[0], [poses](MeshRenderer& pennant, float time, const View& view) {
        // At 0.65 s, half a period, this picks pose 24. IdleMotion's shift can make the time
        // negative, so it is wrapped before the cast; the remainder catches a product that rounds
        // up to 48.
        pennant.mesh = poses[static_cast<size_t>(Repeat(time / RIPPLE_PERIOD, 1) * RIPPLE_POSES) % RIPPLE_POSES];
        // The wind always blows across the screen, so the pennant is never seen edge on.
        pennant.transform().SetEulerAngles({0, YawOf(view.forward()) - 8, 0});
    });
    return flag;
}

}  // namespace Golf::Art
