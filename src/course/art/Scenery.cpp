/*
 * Turns a skin and a variant into a floating island by looking up a fixed layout of props. Furnish
 * scales that layout to the island's radius, draws the props and strews random litter between
 * them, while IslandRock adds the stone below and takes the radius as it is. AddIsland joins both
 * in one mesh and splits a windmill in two, as sails merged into that mesh could not turn alone.
 * IslandScene draws the furnishings without any scene object.
 */
#include "course/art/Scenery.h"

#include <cmath>

#include "course/art/IdleMotion.h"
#include "course/art/Landmarks.h"
#include "course/art/Paints.h"
#include "course/art/Plants.h"
#include "course/art/Shapes.h"
#include "course/art/WorldPalette.h"
#include "course/camera/HomeView.h"
#include "engine/core/Random.h"

namespace Golf::Art {
namespace {

// Layouts are for an island of this radius, seen from -z, and scale with it.
constexpr float LAYOUT_RADIUS = 0.47f;
constexpr float ISLAND_DEPTH = 2.6f;
constexpr float SAIL_SPEED = -32;  // degrees a second

struct Prop {
    void (*draw)(MeshBuilder&);
    Vec2 place;
    float scale = 1;
    float yaw = 0;
};

using Layout = std::vector<Prop>;
using Layouts = std::array<Layout, ISLAND_VARIANTS>;

const Layouts GRASS{{
    {{BlossomTree, {0, 0.05f}, 1.12f}, {Mushroom, {0.2f, -0.2f}}},
    {{Windmill, {0, 0.08f}, 0.95f, 22}, {Tree, {0.3f, -0.06f}, 0.5f}, {Mushroom, {-0.2f, -0.24f}, 0.9f}},
    {{Pine, {-0.13f, 0.06f}, 1.05f}, {Pine, {0.18f, -0.03f}, 0.75f}},
    {{Cottage, {0, 0.08f}, 0.9f, -28}, {Fence, {-0.1f, -0.27f}, 0.9f, 15}, {Bush, {0.27f, -0.13f}, 0.8f}},
    {{Tree, {0, 0.02f}, 1.1f}, {Bush, {-0.22f, -0.16f}}},
    {{Lighthouse, {-0.02f, 0.05f}, 1, 15}, {Bush, {0.2f, -0.1f}}},
    {{Pond, {0.07f, -0.1f}}, {BlossomTree, {-0.17f, 0.18f}, 0.8f}, {Bush, {0.2f, 0.2f}, 0.8f}},
    {{Mushroom, {-0.07f, 0.07f}, 3.6f}, {Mushroom, {0.19f, -0.1f}, 2}, {Mushroom, {-0.15f, -0.2f}, 1.2f}},
}};

const Layouts SAND{{
    {{Palm, {-0.05f, 0}, 1}},
    {{Pyramid, {0.03f, 0.06f}, 0.85f, -25}, {Palm, {-0.27f, -0.18f}, 0.55f, 170}},
    {{Column, {-0.08f, 0.1f}, 1.25f, 30}, {Column, {0.16f, -0.1f}, 0.8f, 30}},
    {{Pond, {0.07f, -0.1f}}, {Palm, {-0.22f, 0.14f}, 0.85f}},
    {{Obelisk, {0, 0.03f}, 1.1f, 30}},
    {{Tent, {-0.04f, 0}, 1.1f, 15}, {Palm, {0.25f, 0.2f}, 0.65f}},
    {{Palm, {0.08f, 0.08f}, 1, -10}, {Palm, {-0.12f, -0.06f}, 0.72f, 190}},
    {{Pyramid, {-0.1f, 0.1f}, 0.68f, -35}, {Pyramid, {0.2f, -0.15f}, 0.38f, -35}},
}};

const Layouts CANYON{{
    {{Mesa, {-0.08f, 0.08f}}, {Cactus, {0.25f, -0.1f}, 0.72f}},
    {{Cactus, {0, 0}, 1.15f, 10}},
    {{RockArch, {0, 0.02f}, 1.15f, -15}},
    {{WaterTower, {-0.04f, 0.06f}, 1.1f, 30}, {Cactus, {0.25f, -0.1f}, 0.5f}},
    {{Mesa, {0.1f, 0.1f}, 0.95f, 70}, {Mesa, {-0.2f, -0.1f}, 0.5f, 200}},
    {{Tent, {0.07f, 0.12f}, 1, 25}, {Campfire, {-0.15f, -0.2f}}},
    {{Cactus, {-0.13f, 0.08f}, 1.05f, -15}, {Cactus, {0.18f, -0.1f}, 0.65f, 195}},
    {{Mesa, {0, 0.03f}, 1.25f, 140}},
}};

const Layouts SNOW{{
    {{SnowyPine, {-0.08f, 0.08f}, 1.2f}, {SnowyPine, {0.21f, -0.1f}, 0.75f}},
    {{Cabin, {-0.03f, 0.05f}, 0.9f, -30}, {SnowyPine, {0.28f, 0.16f}, 0.7f}, {Snowman, {0.1f, -0.3f}, 0.7f, 15}},
    {{Snowman, {0, 0}, 1.7f, 15}},
    {{Igloo, {0, 0.06f}, 1.15f, 25}},
    {{IceSpires, {0, 0.02f}, 1.2f}},
    {{SnowyPine, {0, 0.02f}, 1.2f}, {IceSpires, {0.22f, -0.18f}, 0.4f}},
    {{Lighthouse, {-0.05f, 0.05f}, 1, 15}, {SnowyPine, {0.23f, -0.05f}, 0.55f}},
    {{SnowyPine, {0.05f, 0.17f}, 1}, {SnowyPine, {-0.21f, 0}, 0.7f}, {Campfire, {0.1f, -0.18f}}},
}};

// Variant 10 gives row 2. A negative one wraps as well, because 8 divides the range of size_t: -1
// gives row 7. Skins without a case get the grass tables.
const Layout& LayoutOf(TrackSkinType skin, int variant) {
    const auto index = static_cast<size_t>(variant) % ISLAND_VARIANTS;
    switch (skin) {
        case TrackSkinType::Sand: return SAND[index];
        case TrackSkinType::Canyon: return CANYON[index];
        case TrackSkinType::Snow: return SNOW[index];
        default: return GRASS[index];
    }
}

void Litter(MeshBuilder& builder, TrackSkinType skin, uint32_t seed) {
    constexpr int COUNT = 8;
    constexpr float GOLDEN_ANGLE = 137.5f;
    const WorldPalette& palette = WorldPalette::Of(skin);
    const bool isMeadow = skin == TrackSkinType::Grass || skin == TrackSkinType::Default;
    RandomStream random(seed);
    for (int i = 0; i < COUNT; ++i) {
        const Vec3 direction = YawToDirection(i * GOLDEN_ANGLE + random.Range(0.0f, 30.0f));
        const auto placed = builder.At(direction * LAYOUT_RADIUS * random.Range(0.62f, 0.8f));
        // Odd pieces are tufts, except on snow. The even ones become flowers on a meadow and
        // boulders on sand or canyon. On snow all eight get past this test, and leaving out 1 and
        // 5 makes six boulders.
        if (i % 2 && skin != TrackSkinType::Snow) {
            Tuft(builder);
        } else if (isMeadow) {
            Flower(builder, i % 4 ? WHITE : 0xFF8FB5_rgb);
        } else if (i % 4 != 1) {
            // The centre is the same for every boulder, so their shapes differ only through the
            // random radius, which Lump mixes into its shift.
            Boulder(builder, {0, 0.01f, 0}, random.Range(0.025f, 0.05f), palette.rock[0], palette.islandTop);
        }
    }
}

void Furnish(MeshBuilder& builder, TrackSkinType skin, const Layout& layout, float radius, uint32_t seed) {
    const auto scaled = builder.At({}, {}, radius / LAYOUT_RADIUS);
    for (const Prop& prop : layout) {
        const auto placed = builder.At({prop.place.x, 0, prop.place.y}, {0, prop.yaw, 0}, prop.scale);
        prop.draw(builder);
    }
    Litter(builder, skin, seed);
}

// Repeats Furnish's scaling by hand, since the sails hang from a scene object and not from the
// builder. At a radius of 0.6 the factor is 1.277, so a windmill at z 0.08 with scale 0.95 gets z
// 0.102 and scale 1.213.
void AddTurningSails(GameObject& island, const Prop& windmill, float radius) {
    const float scale = radius / LAYOUT_RADIUS;
    GameObject& tower = island.AddChild("Windmill");
    tower.transform()
        .SetLocalPosition(Vec3(windmill.place.x, 0, windmill.place.y) * scale)
        .SetLocalEulerAngles({0, windmill.yaw, 0})
        .SetLocalScale(windmill.scale * scale);
    IdleMotion::Add(tower, "Sails", Mesh::Lazy(WindmillSails), [](MeshRenderer& sails, float time, const View&) {
        sails.transform().SetLocalPosition(WINDMILL_HUB).SetLocalEulerAngles({0, 0, time * SAIL_SPEED});
    });
}

}  // namespace

GameObject& AddIsland(GameObject& parent, TrackSkinType skin, int variant, float radius, uint32_t seed) {
    MeshRenderer& island = AddMesh(parent, "Island", nullptr);
    island.transform().SetLocalEulerAngles({0, World::HomeView::YAW, 0});
    // A copy, because the loop below edits it and the shared tables must keep their whole
    // windmill.
    Layout still = LayoutOf(skin, variant);
    for (Prop& prop : still) {
        if (prop.draw != Windmill) continue;
        prop.draw = WindmillTower;
        AddTurningSails(island.gameObject(), prop, radius);
    }
    // Captures by value, as the mesh may be built after this function has returned. It must come
    // after the loop, or the copy would still hold Windmill instead of the bare tower.
    island.mesh = Mesh::Lazy([=](MeshBuilder& builder) {
        Furnish(builder, skin, still, radius, seed);
        IslandRock(builder, skin, radius, seed);
    });
    return island.gameObject();
}

void IslandScene(MeshBuilder& builder, TrackSkinType skin, int variant, float radius, uint32_t seed) {
    Furnish(builder, skin, LayoutOf(skin, variant), radius, seed);
}

void IslandRock(MeshBuilder& builder, TrackSkinType skin, float radius, uint32_t seed) {
    const WorldPalette& palette = WorldPalette::Of(skin);
    const auto [upper, middle, lower] = palette.rock;
    // Only the widths follow the radius; the depths are fixed. A colour paints the band that ends
    // at its level, and the two levels at -0.12 form the ledge under the lip.
    Crag(builder,
         {{radius * 0.93f, 0, palette.islandTop},
          {radius, -0.035f, palette.islandTop},
          {radius, -0.12f, palette.islandLip},
          {radius * 0.92f, -0.12f, upper},
          {radius * 0.92f, -0.36f, upper},
          {radius * 0.84f, -0.52f, middle},
          {radius * 0.82f, -0.85f, lower},
          {radius * 0.72f, -1.1f, upper},
          {radius * 0.66f, -1.6f, middle},
          {radius * 0.5f, -ISLAND_DEPTH, lower}},
         9, seed);
}

}  // namespace Golf::Art
