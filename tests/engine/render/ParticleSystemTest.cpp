/*
 * Steps simulated time over particle systems and checks their playing state and the shapes that
 * the showing renderers submit. Every count fills a new draw list, so shapes from an earlier count
 * are not in it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/pipeline/DrawList.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    size_t CountShown() {
        DrawList list;
        list.Begin({.pixels = Screen::size()});
        for (Renderer* renderer : Renderer::showing()) renderer->Submit(list);
        return list.blendedShapes.size();
    }

    GameObject& holder = GameObject::Create("Holder");
};

TEST_F(ParticleSystemTest, ABurstPlaysForItsLifetimeWithOrWithoutDrawing) {
    ParticleSystem& burst = AddParticles(holder, "Burst", {.sprites = {"dot"}, .burst = 5, .lifetime = {1}});
    // The round without drawing comes first, so the stop after 0.9 + 0.2 = 1.1 seconds cannot
    // depend on a draw.
    for (const bool isDrawn : {false, true}) {
        burst.Play();
        Step(0.9);
        EXPECT_TRUE(burst.isPlaying());
        if (isDrawn) {
            EXPECT_EQ(CountShown(), 5);
        }
        Step(0.2);
        EXPECT_TRUE(burst.isStopped());
    }
    EXPECT_EQ(CountShown(), 0);
}

TEST_F(ParticleSystemTest, AStreamAndItsLayersRunOutAfterStopAndVanishOnClear) {
    const ParticleStyle style{.sprites = {"dot"}, .rate = 10, .lifetime = {1}};
    ParticleSystem& stream = AddParticles(holder, "Stream", style);
    AddParticles(stream.gameObject(), "Layer", style);
    stream.Play();
    Step(30);
    // Stream and layer each hold about rate 10 times lifetime 1, so 20 show; half a second after
    // the stop about half are left.
    EXPECT_NEAR(CountShown(), 20, 2) << "frames that were not drawn must not pile particles up";

    stream.Stop();
    Step(0.5);
    EXPECT_NEAR(CountShown(), 10, 2);
    stream.Clear();
    EXPECT_EQ(CountShown(), 0);
}

}  // namespace
}  // namespace Engine
