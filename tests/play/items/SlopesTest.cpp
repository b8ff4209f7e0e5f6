/*
 * Rolls the ball over a ramp, first with single shots, then with a gift on the slope, and last
 * with thousands of random hard shots. The fixture loads the lane in its constructor, so a test
 * can still change it before Play.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "play/items/ItemsPlayTest.h"

namespace Golf::World {
namespace {

// The lane's middle part is a ramp.
class SlopesTest : public Testing::ItemsPlayTest {
protected:
    static constexpr float RISE = 0.5f;

    SlopesTest() { lane.Load("ramp"); }
};

TEST_F(SlopesTest, AWeakShotRollsBackAndAFirmOneStaysOnTop) {
    Play();
    const float low = ball().position().y;
    ShootAndWait(Testing::Lane::AHEAD + 5, 0.3f);
    EXPECT_NEAR(ball().position().y, low, 1e-3f);
    // Aims from wherever the weak shot has left the ball, so the yaw has to be worked out here.
    ShootAndWait(YawOf(Vec3(-0.4f, 0, -4) - ball().position()), 0.45f);
    EXPECT_NEAR(ball().position().y, low + RISE, 1e-3f);
    EXPECT_EQ(level().state(), LevelState::Aiming);
}

TEST_F(SlopesTest, TheWaitForAGiftDoesNotCountTowardsAShotsTwentySeconds) {
    lane.AddPickUp("Gift", {0, -1.5f}).transform.localPosition.y += RISE / 4;
    Play();
    Shoot(Testing::Lane::AHEAD, 0.3f);
    UntilWindow("WindowGift");
    // Longer than the twenty seconds a shot may last; if the wait counted, the shot would end out
    // of bounds.
    Step(25);
    Tap("WindowGift.Close");
    UntilState("Aiming");
    EXPECT_EQ(sheet().outOfBoundsCount, 0);
}

TEST_F(SlopesTest, NoHardShotLeavesAWalledCourseOrFailsToStop) {
    lane.data.parts[2].obstacles.push_back({"Rhomb", {{0.3f, 0.1f, 0.6f}, Vec3(0), Vec3(1), true}});
    Play();
    const float low = ball().position().y;
    Rigidbody& body = ball().rigidbody();
    // The fixed seed repeats the same shots in every run, so a reported shot number can be played
    // again.
    RandomStream random(5);
    for (int shot = 0; shot < 2000; ++shot) {
        ball().ToPosition(shot % 2 == 0 ? Vec3(0, low, 0) : Vec3(-0.4f, low + RISE, -4.3f));
        body.SetVelocity(YawToDirection(random.Range(0.f, 360.f)) * random.Range(10.f, 20.f));
        // Steps the physics alone, and gives up after 600 steps so that a ball that never rests
        // fails the check below instead of hanging the test.
        for (int step = 0; step < 600 && !body.IsSleeping(); ++step) Physics::Step();
        ASSERT_TRUE(body.IsSleeping() && std::abs(body.position().x) < 0.65f)
            << fmt::format("Shot {} ends at {}", shot, body.position());
    }
}

}  // namespace
}  // namespace Golf::World
