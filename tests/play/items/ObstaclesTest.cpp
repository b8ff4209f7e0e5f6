#include "course/items/obstacles/DoorObstacle.h"
#include "course/props/MovingProp.h"
#include "engine/physics/Rigidbody.h"
#include "play/items/ItemsPlayTest.h"

namespace Golf::World {
namespace {

using testing::Contains;
using Testing::Lane;
using ObstaclesTest = Testing::ItemsPlayTest;

TEST_F(ObstaclesTest, BumpersTurnTheBallByTheirShape) {
    ItemOnTrackData& bumper = lane.AddObstacle("Sphere", {0, -1.5f});
    Play();
    PuttAndShow("sphere", 0.36f);
    EXPECT_NEAR(YawOf(ball().rigidbody().velocity()), 0, 0.5f);
    EXPECT_THAT(SoundsHeard(), Contains(Json("boundsHit")));

    bumper.id = "Rhomb";
    bumper.transform.localPosition.x = 0.15f;
    Play();
    PuttAndShow("rhomb", 0.4f);
    EXPECT_NEAR(YawOf(ball().rigidbody().velocity()), -90, 0.5f);
}

TEST_F(ObstaclesTest, ATeleportMovesTheBallOnceAndKeepsItsCourse) {
    lane.AddObstacle("Teleport", {0, -1.3f}).link = "a";
    lane.AddObstacle("Teleport", {0.4f, -2.4f}).link = "a";
    Play();
    PuttAndShow("teleport", 0.4f);
    UntilState("Aiming");
    EXPECT_NEAR(ball().position().x, 0.4f, 0.01f);
    EXPECT_NEAR(-ball().position().z, BARE_ROLL + 1.25f, 0.1f);
    EXPECT_EQ(std::ranges::count(SoundsHeard(), Json("Teleport")), 1);
}

TEST_F(ObstaclesTest, ADoorHoldsUntilItsLastKeyIsTaken) {
    lane.AddObstacle("Door", {0, -2.2f});
    lane.AddPickUp("Key", {0, -1.2f});
    lane.AddObstacle("DoorKey", {0.45f, -1.2f});
    Play();
    Screenshot("door");
    EXPECT_LT(Putt(), 2.2f);
    Screenshot("door-one-key");
    EXPECT_THAT(SoundsHeard(), testing::IsSupersetOf({Json("KeyPickUp"), Json("DoorOpens"), Json("DoorHit")}));
    EXPECT_FALSE(FindComponent<DoorObstacle>()->IsOpen());

    ShootAndWait(YawOf(Vec3(0.45f, 0, -1.2f) - ball().position()), Lane::TAP_POWER);
    Step(1.5);
    Screenshot("door-open");
    EXPECT_GT(Putt(), 2.4f);
}

TEST_F(ObstaclesTest, ACrystalEndsTheShotAndIsGoneForTheNext) {
    lane.AddObstacle("Spike_1", {0, -1.5f});
    lane.AddObstacle("Spike_2", {0.45f, -2});
    lane.AddObstacle("Spike_3", {-0.4f, -2.5f});
    Play();
    PuttAndShow("crystal", 0.45f);
    EXPECT_TRUE(ball().IsDestroyed);
    UntilState("Aiming");
    EXPECT_NEAR(ball().position().z, 0, 0.01f);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 1);
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
}

TEST_F(ObstaclesTest, AJumpCarriesTheBallOverCrystals) {
    lane.AddObstacle("JumpPlatform", {0, -1.3f});
    lane.AddObstacle("Spike_3", {0, -2});
    Play();
    PuttAndShow("jump", 0.5f);
    EXPECT_GT(ball().position().y, 0.5f);
    UntilState("Aiming");
    EXPECT_LT(ball().position().z, -3);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 0);
}

TEST_F(ObstaclesTest, AGateLetsTheBallThroughOnlyBetweenItsLegs) {
    ItemOnTrackData& gate = lane.AddObstacle("Gate", {0, -1.5f});
    Play();
    Screenshot("gate");
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
    gate.transform.localPosition.x = 0.25f;
    Play();
    EXPECT_LT(Putt(), 1.5f);
}

struct PropCase {
    const char* id;
    float x;
    Vec3 travel;
    float waitToPass;  // seconds
    float waitToHit;
};

class PropTest : public Testing::ItemsPlayTest, public testing::WithParamInterface<PropCase> {};

TEST_P(PropTest, ItsTimingDecidesTheShotAndRepeatsExactly) {
    const PropCase& test = GetParam();
    lane.AddObstacle(test.id, {test.x, -1.5f}).motion = {.travel = test.travel, .period = 4};
    const auto puttAfter = [&](float seconds) {
        Play();
        Step(seconds);
        Screenshot(test.id);
        Putt();
        return ball().position();
    };
    EXPECT_NEAR(-puttAfter(test.waitToPass).z, BARE_ROLL, 0.05f);
    const Vec3 stopped = puttAfter(test.waitToHit);
    EXPECT_LT(-stopped.z, 2.5f);
    Step(0.37);
    EXPECT_EQ(puttAfter(test.waitToHit), stopped);
}

INSTANTIATE_TEST_SUITE_P(EachKind, PropTest,
                         testing::Values(PropCase{"Slider", 0, {0.35f, 0, 0}, 0.6f, 1.6f},
                                         PropCase{"Swinger", -0.35f, {0.5f, 0, 0}, 3.6f, 0.6f},
                                         PropCase{"Spinner", 0.25f, {}, 0.6f, 1.6f}),
                         [](const auto& test) { return test.param.id; });

}  // namespace
}  // namespace Golf::World
