/*
 * Checks when a ball counts as stopped, and whether it stopped in bounds. The fixture lays a ball
 * on a wide floor, and Watch steps the engine and asks the detector after each step until it gives
 * a verdict. Tests change the layer, the slope or the state of the body between watches. The
 * detector keeps its timer from one watch to the next, which the first test depends on.
 */
#include "course/ball/BallPutToSleep.h"

#include "course/ball/Ball.h"
#include "course/data/GameLayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

using Result = BallPutToSleep::SleepResult;

class BallPutToSleepTest : public Testing::EngineTest {
protected:
    BallPutToSleepTest() {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and a ball at height
        // RADIUS just touches it. The top also passes through the pivot, so tilting the floor
        // keeps it there.
        floor.AddComponent<BoxCollider>(Vec3(50, 1, 50), Vec3(0, -0.5f, 0));
        floor.layer = GameLayer::GROUND_ID;
        body.SetPosition(Axis::UP * Ball::RADIUS);
    }

    // The first verdict other than rolling, within that many seconds.
    Result Watch(double seconds) {
        Result result = Result::roll;
        // Rounding keeps a division that comes out just under a whole number from losing a frame.
        for (int frame = 0; frame < std::lround(seconds / Testing::FRAME) && result == Result::roll; ++frame) {
            StepFrames();
            result = detector.CheckForBallSleep();
        }
        return result;
    }

    GameObject& floor = GameObject::Create("Floor");
    Rigidbody& body = Spawn<SphereCollider>(Ball::RADIUS).gameObject().AddComponent<Rigidbody>();
    // Declared after the body, since members are built in order and the detector needs it.
    BallPutToSleep detector{body};
};

TEST_F(BallPutToSleepTest, ItTakesHalfASecondOfUnbrokenRest) {
    EXPECT_EQ(Watch(0.4), Result::roll);
    // The push breaks the rest after 0.4 seconds. Had that time been kept, the next watch would
    // end early; instead the verdict comes between 0.5 and 0.8 seconds after the push.
    body.AddForce(Axis::FORWARD * 0.4f, ForceMode::Impulse);
    EXPECT_EQ(Watch(0.5), Result::roll);
    EXPECT_EQ(Watch(0.3), Result::ground);
}

TEST_F(BallPutToSleepTest, RestingOnAnythingButTheWayIsOutOfBounds) {
    using namespace GameLayer;
    for (const int layer : {BORDER_ID, OBSTACLE_ID, PICK_UP_ID, DECORATION_ID}) {
        floor.layer = layer;
        EXPECT_EQ(Watch(1), Result::outofbounds) << layer;
    }
    // The finish hole counts as part of the way, just like the ground.
    floor.layer = FINISH_HOLE_ID;
    EXPECT_EQ(Watch(1), Result::ground);
}

TEST_F(BallPutToSleepTest, ABallHeldOnASlopeOverADropOrOutOfThePhysicsNeverStops) {
    body.SetIsKinematic(true);
    EXPECT_EQ(Watch(2), Result::roll);

    body.SetIsKinematic(false);
    // Freezing holds the ball still in mid-air, so its height is what must deny the verdict.
    // Further down it keeps the ball from rolling, which leaves the slope as the reason.
    body.SetFrozen(true);
    body.SetPosition(Axis::UP * 2.5f);
    EXPECT_EQ(Watch(2), Result::roll);

    body.SetPosition(Axis::UP * 0.1f);
    floor.transform().SetEulerAngles({7, 0, 0});
    EXPECT_EQ(Watch(2), Result::roll);
    EXPECT_TRUE(log.Has("On downhill platform"));
}

TEST_F(BallPutToSleepTest, ABallAtTheBrinkOfASlopeStopsOrRollsDown) {
    // The floor ends at z = 0, where a ramp leads down.
    floor.transform().SetPosition(Axis::BACK * 25.0f);
    GameObject& ramp = GameObject::Create("Ramp");
    ramp.layer = GameLayer::GROUND_ID;
    // The box is shifted by half its length, so its pivot is the top edge at z = 0. The tilt then
    // lowers the far end and leaves that edge against the floor.
    ramp.AddComponent<BoxCollider>(Vec3(50, 1, 50), Vec3(0, -0.5f, 25));
    ramp.transform().SetEulerAngles({15, 0, 0});

    for (const float overhang : {0.0005f, 0.001f, 0.002f, 0.003f, 0.004f, 0.006f, 0.01f}) {
        body.SetPosition({0, Ball::RADIUS, overhang});
        // The ball may come out of the previous round still rolling, so its speed and the timer
        // start afresh.
        body.SetVelocity({});
        detector.ResetTimer();
        const Result result = Watch(3);
        // Either outcome is accepted if it fits where the ball ended up. Within one radius of the
        // edge it must have been declared stopped; further out it is on its way down and must
        // still be rolling.
        EXPECT_EQ(result, body.position().z < Ball::RADIUS ? Result::ground : Result::roll) << overhang;
    }
}

}  // namespace
}  // namespace Golf::World
