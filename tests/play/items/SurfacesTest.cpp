/*
 * Checks how sand, ice, water and push pads change a shot, mostly by comparing how far the ball
 * gets. Tests edit the obstacle in the lane's data and call Play again, which builds the course
 * from the changed data.
 */
#include "engine/physics/Rigidbody.h"
#include "play/items/ItemsPlayTest.h"

namespace Golf::World {
namespace {

using testing::Contains;
using Testing::Lane;
using SurfacesTest = Testing::ItemsPlayTest;

TEST_F(SurfacesTest, SandCatchesTheBallAndLetsAFirmShotOut) {
    Play("sand");
    PuttAndShow("sand", 0.45f);
    UntilState("Aiming");
    EXPECT_THAT(-ball().position().z, testing::AllOf(testing::Gt(1.2f), testing::Lt(2.4f)));
    EXPECT_THAT(SoundsHeard(), Contains(Json("SandSlide")));
    // This putt starts in the sand, so it shows that the ball is not stuck there.
    EXPECT_GT(Putt(), 2.5f);
}

TEST_F(SurfacesTest, IceCarriesTheBallFurtherAsAPatchAndFurtherStillAsAWholePart) {
    constexpr float GENTLE = 0.18f;
    Play();
    const float bare = Putt(GENTLE);

    Play("ice");
    Screenshot("ice-patch");
    const float overPatch = Putt(GENTLE);
    EXPECT_GT(overPatch, bare + 0.3f);

    // A zero size makes the surface cover its whole part of the lane instead of a patch.
    lane.obstacle().size = {};
    Play();
    Screenshot("ice-part");
    EXPECT_GT(Putt(GENTLE), overPatch + 0.2f);
    EXPECT_EQ(level().state(), LevelState::Aiming);
}

// The parameter is the size of the water: a patch, or zero for the whole part.
class WaterTest : public Testing::ItemsPlayTest, public testing::WithParamInterface<Vec2> {};

TEST_P(WaterTest, ASlowBallDrownsOnceAndAFastOneSkims) {
    lane.Load("water");
    lane.obstacle().size = GetParam();
    Play();
    Shoot(Lane::AHEAD, 0.2f);
    ASSERT_TRUE(StepUntil([] { return ball().IsDrown; }, 2));
    Step(0.25);
    Screenshot(GetParam().x > 0 ? "pond" : "lake");
    EXPECT_LT(ball().position().y, 0.1f);
    UntilState("Aiming");
    EXPECT_EQ(sheet().drownsCount, 1);
    EXPECT_EQ(sheet().hitsUsed, 1);
    // The drowned ball is back at the start, and the shot has still cost its hit.
    EXPECT_NEAR(ball().position().z, 0, 0.01f);
    EXPECT_THAT(SoundsHeard(), Contains(Json("WaterDrown")));

    // At once: the water must bear the ball again as soon as the player may shoot.
    ShootAndWait(Lane::AHEAD + 6, 0.4f);
    EXPECT_LT(ball().position().z, -3);
    EXPECT_EQ(sheet().drownsCount, 1);
    EXPECT_THAT(SoundsHeard(), Contains(Json("WaterSlide")));
}

INSTANTIATE_TEST_SUITE_P(PondAndWholePart, WaterTest, testing::Values(Vec2(1.1f, 1.2f), Vec2(0)));

TEST_F(SurfacesTest, EachPadColourPushesHarderThanTheLastAndATurnedPadPushesItsOwnWay) {
    lane.Load("pad");
    ItemOnTrackData& pad = lane.obstacle();
    constexpr float ONTO_THE_PAD = 0.13f;
    // Each pad must beat the last by more than 0.4, so the first has to pass 1.8; if it reaches 2,
    // the second has to pass 2.4.
    float last = 1.4f;
    // The loop counts in the lane's own data through the reference, so each Play builds the next
    // colour. It leaves the variant at 3, which is why it is set back to 0 below.
    for (pad.variant = 0; pad.variant < 3; ++pad.variant) {
        Play();
        Screenshot(fmt::format("pad-{}", pad.variant));
        const float reached = Putt(ONTO_THE_PAD);
        EXPECT_GT(reached, last + 0.4f) << pad.variant;
        last = reached;
    }
    pad.variant = 0;
    pad.transform.localEulerAngles.y = 90;
    Play();
    Putt(ONTO_THE_PAD);
    EXPECT_LT(ball().position().x, -0.3f);
}

}  // namespace
}  // namespace Golf::World
