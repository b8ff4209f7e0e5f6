/*
 * Checks generated art against the sizes that play relies on, and the sprites it names against
 * those that exist. The mesh tests build a piece, take its geometry and compare its extents with
 * the requested size or radius. The sprite test instead gathers names from constants, palettes and
 * live particle systems, then looks them up together.
 */
#include <set>

#include "course/art/BallArt.h"
#include "course/art/Effects.h"
#include "course/art/ObstacleArt.h"
#include "course/art/Scenery.h"
#include "course/art/SurfaceArt.h"
#include "course/art/WorldPalette.h"
#include "course/ball/Ball.h"
#include "engine/draw2d/Sprite.h"
#include "support/EngineTest.h"

namespace Golf::Art {
namespace {

using ArtTest = Testing::EngineTest;

constexpr TrackSkinType SKINS[] = {TrackSkinType::Grass, TrackSkinType::Sand, TrackSkinType::Canyon,
                                   TrackSkinType::Snow};

TEST_F(ArtTest, EveryIslandDiffersAndKeepsWithinTheRoomThatCoursesLeaveIt) {
    constexpr float RADIUS = 0.5f;
    for (const TrackSkinType skin : SKINS) {
        // A look is the number of caster vertices paired with the top height. Variants that agree
        // in both collapse into one entry, so the set reaches ISLAND_VARIANTS only if they all
        // differ.
        std::set<std::pair<size_t, float>> looks;
        for (int variant = 0; variant < ISLAND_VARIANTS; ++variant) {
            SCOPED_TRACE(fmt::format("skin {}, variant {}", static_cast<int>(skin), variant));
            MeshBuilder builder;
            IslandScene(builder, skin, variant, RADIUS);
            const Mesh::Geometry scene = builder.TakeGeometry();
            EXPECT_LE(scene.max.y, RADIUS * ISLAND_HEADROOM);
            // An island may spread a little past its radius: with 0.5, as far as 0.65 from the
            // centre along x or z.
            EXPECT_LE(std::max({scene.max.x, scene.max.z, -scene.min.x, -scene.min.z}), RADIUS * 1.3f);
            looks.emplace(scene.casters.vertices.size(), scene.max.y);
        }
        EXPECT_EQ(looks.size(), ISLAND_VARIANTS);
    }
}

// What the player sees must be what the ball meets, at any size that a course asks for.
TEST_F(ArtTest, SizedPiecesCoverTheirFootprint) {
    // The second component of a size runs along z, so (0.3, 2) must reach 0.15 to either side in x
    // and 1 in z. Testing both ends also catches a piece of the right size that is off centre.
    for (const Vec2& size : {Vec2(0.2f, 0.2f), Vec2(0.3f, 2), Vec2(3, 0.8f)}) {
        const auto expectCovered = [&](const MeshPtr& mesh, float tolerance) {
            const Mesh::Geometry& geometry = mesh->geometry();
            for (const float reach : {geometry.max.x, -geometry.min.x}) EXPECT_NEAR(reach, size.x / 2, tolerance);
            for (const float reach : {geometry.max.z, -geometry.min.z}) EXPECT_NEAR(reach, size.y / 2, tolerance);
        };
        for (const MeshPtr& mesh : {Water(size, Banks::Straight), Ice(size, Banks::Straight), PadPlate(size, 1),
                                    JumpPad(size), SlidingBlock({size.x, 0.15f, size.y})}) {
            expectCovered(mesh, 0.005f);
        }
        // Without straight banks the outline may wander, so these patches get a tolerance tied to
        // SHORE_WANDER.
        for (const MeshPtr& patch : {Water(size), Sand(size), Ice(size)}) expectCovered(patch, 1.5f * SHORE_WANDER);
    }
}

// A bumper's drum is what the ball bounces off: drawn wider, the ball would stop short of it, narrower, sink into it.
TEST_F(ArtTest, BumpersAreDrawnWhereTheBallMeetsThem) {
    for (const float radius : {0.12f, 0.16f, 0.25f}) {
        for (const MeshPtr& bumper : {Rhomb(radius), RoundBumper(radius)}) {
            const Mesh::Geometry& geometry = bumper->geometry();
            for (const float reach : {geometry.max.x, -geometry.min.x, geometry.max.z, -geometry.min.z}) {
                // The lower limit leaves one percent for a drum that falls slightly short of its
                // circle: at radius 0.12 it must still reach 0.1188.
                EXPECT_GE(reach, radius * 0.99f) << radius;
                EXPECT_LE(reach, radius + World::Ball::RADIUS / 2) << radius;
            }
        }
    }
}

TEST_F(ArtTest, EverySpriteThatTheArtNamesExists) {
    std::set<std::string> names{RING_SPRITE, GLOW_SPRITE, DISC_SPRITE, FINGER_SPRITE, PILL_SPRITE, CHEVRONS_SPRITE};
    GameObject& holder = GameObject::Create("Holder");
    // The loop takes Twinkle for the last effect and the values before it for an unbroken run from
    // 0. An effect placed after Twinkle would go untested until this bound moves.
    for (int effect = 0; effect <= static_cast<int>(Effect::Twinkle); ++effect) AddEffect(holder, Effect{effect});
    for (const TrackSkinType skin : SKINS) {
        AddWeather(holder, skin);
        names.insert(WorldPalette::Of(skin).environment.cloudSprite);
    }
    // Effects and weather were added to the one holder, so a single search below it finds their
    // particle systems.
    for (const ParticleSystem* system : holder.GetComponentsInChildren<ParticleSystem>()) {
        names.insert(system->style.sprites.begin(), system->style.sprites.end());
    }
    for (const std::string& name : names) EXPECT_TRUE(Sprite(name).exists()) << name;
}

}  // namespace
}  // namespace Golf::Art
