/*
 * Models a small island with a mini golf lane on it and turns it into a sprite. The skin picks the
 * props and the palette, and DrawArena sets rock, props and course in island space. The course is
 * then drawn in the lane's own turned space, with the hole nested inside that. Placement works
 * through scoped transforms: what is drawn while one is alive is moved by it.
 */
#include "app/templates/battle/ArenaPicture.h"

#include "app/templates/kit/Theme.h"
#include "course/art/Landmarks.h"
#include "course/art/Paints.h"
#include "course/art/PickUpArt.h"
#include "course/art/Plants.h"
#include "course/art/Scenery.h"
#include "course/art/WorldPalette.h"
#include "engine/render/Portrait.h"

namespace Golf::App {
namespace {

// Tilts both the camera and the coins, so the coins keep facing the viewer when it changes.
constexpr float PITCH = 42;
constexpr float VIEW_HALF_HEIGHT = 1.04f;
constexpr Vec3 VIEW_TARGET{0, 0.36f, 0};
constexpr float ISLAND_RADIUS = 1.16f;

constexpr Vec2 LANE_SIZE{1.44f, 0.68f};
constexpr Vec3 LANE_PLACE{0.08f, 0.14f, -0.16f};
constexpr float LANE_YAW = -33;
constexpr float WALL_THICKNESS = 0.085f;

using Prop = void (*)(MeshBuilder&);

struct Props {
    Prop landmark;
    Prop tallPlant;
    Prop smallPlant;
    Prop trinket;
};

Props PropsOf(TrackSkinType skin) {
    switch (skin) {
        case TrackSkinType::Sand: return {Art::Pyramid, Art::Palm, Art::Column, Art::Bush};
        case TrackSkinType::Canyon: return {Art::Mesa, Art::Cactus, Art::Cactus, Art::Campfire};
        case TrackSkinType::Snow: return {Art::Cabin, Art::SnowyPine, Art::SnowyPine, Art::Snowman};
        // Skins without a case of their own get the windmill and the trees, so a new world still
        // has a picture.
        default: return {Art::Windmill, Art::BlossomTree, Art::Tree, Art::Mushroom};
    }
}

void Place(MeshBuilder& builder, Prop prop, Vec3 position, float yaw, float scale) {
    // The transform holds for as long as this variable lives; without the name it would end before
    // the prop is drawn.
    const auto placed = builder.At(position, {0, yaw, 0}, scale);
    prop(builder);
}

// Follows the wall's profile outwards from the floor: up 0.08, across its thickness of 0.085, down
// to 0, then trim to -0.05 and body to -0.14. The lane is lifted by that same 0.14, so the body
// ends at the island's ground.
void DrawLane(MeshBuilder& builder, const Art::WorldPalette& palette) {
    const Outline floor = Outlines::RoundedRectangle(LANE_SIZE, 0.3f, 8);
    const auto ring = [&](float outwards, float y) { return Outlines::AtHeight(Outlines::Offset(floor, outwards), y); };
    builder.Flat(floor, 0, palette.floor);
    builder.Band(ring(0, 0), ring(0, 0.08f), palette.wall);
    builder.Band(ring(0, 0.08f), ring(WALL_THICKNESS, 0.08f), palette.wall);
    builder.Band(ring(WALL_THICKNESS, 0.08f), ring(WALL_THICKNESS, 0), palette.wall);
    builder.Band(ring(WALL_THICKNESS, 0), ring(WALL_THICKNESS, -0.05f), palette.trim);
    builder.Band(ring(WALL_THICKNESS, -0.05f), ring(WALL_THICKNESS, -LANE_PLACE.y), palette.bodyUpper);
}

void DrawHole(MeshBuilder& builder) {
    // The flat pieces lie at 0.004, 0.008 and 0.012, because surfaces at one height would flicker
    // through each other.
    builder.Flat(Outlines::Circle(0.22f), 0.004f, Art::WHITE.WithAlpha(0.3f));
    builder.Lathe({}, {{0.12f, 0.008f, Art::WHITE}, {0.12f, 0, Art::WHITE}}, 24);
    builder.Flat(Outlines::Circle(0.095f), 0.012f, Art::INK);
    builder.Lathe({}, {{0.014f, 0.62f, Art::WHITE}, {0.014f, 0, Art::WHITE}});
    builder.Sphere({0, 0.63f, 0}, 0.028f, Art::GOLD);
    // Undoes the lane's turn, -33 against 33, so the flag lies square to the camera, which has no
    // yaw.
    const auto facing = builder.At({}, {0, -LANE_YAW, 0});
    const auto bright = builder.With(Finish::SelfLit);
    builder.Sheet({{0, 0.6f, 0}, {0.27f, 0.5f, 0}, {0, 0.38f, 0}}, Theme::RED.bottom);
}

void DrawCourse(MeshBuilder& builder, const Art::WorldPalette& palette) {
    const auto lane = builder.At(LANE_PLACE, {0, LANE_YAW, 0});
    DrawLane(builder, palette);
    // The radius equals the height of the centre, so the ball rests on the floor.
    builder.Sphere({-0.48f, 0.07f, 0}, 0.07f, Art::WHITE);
    for (const float x : {-0.2f, 0.04f}) {
        const auto hovering = builder.At({x, 0.1f, 0}, {PITCH, -LANE_YAW, 0});
        builder.Add(*Art::Coin());
    }
    const auto cup = builder.At({0.42f, 0, 0});
    DrawHole(builder);
}

void DrawArena(MeshBuilder& builder, TrackSkinType skin) {
    const Props props = PropsOf(skin);
    Art::IslandRock(builder, skin, ISLAND_RADIUS, static_cast<std::uint32_t>(skin));
    Place(builder, props.landmark, {-0.52f, 0, 0.52f}, -20, 1.2f);
    Place(builder, props.tallPlant, {0.14f, 0, 0.8f}, 160, 1.1f);
    Place(builder, props.smallPlant, {-0.9f, 0, -0.02f}, 0, 0.85f);
    Place(builder, props.trinket, {0.56f, 0, -0.72f}, 0, 1.1f);
    DrawCourse(builder, Art::WorldPalette::Of(skin));
}

}  // namespace

Sprite ArenaPicture(TrackSkinType skin, Vec2 size) {
    // The skin is captured by value, as the mesh may be built after this function has returned.
    return Portrait(Mesh::Lazy([skin](MeshBuilder& builder) { DrawArena(builder, skin); }),
                    View::Orbit(VIEW_TARGET, PITCH, 0, VIEW_HALF_HEIGHT, size),
                    Art::WorldPalette::Of(skin).environment);
}

}  // namespace Golf::App
