/*
 * Checks how the ball rolls, banks, climbs, falls and sleeps on floors, walls, ramps and moving
 * parts. A test lays out colliders, places the ball with Shoot and runs fixed physics steps with
 * Simulate, which can look at or change the scene after each step. Only the last case goes through
 * whole frames, because it compares the drawn position with the simulated one. Shots are at most
 * 20 units a second, which is 0.4 in one step of 0.02 s and thus several times the thickness of a
 * wall.
 */
#include "engine/core/Random.h"
#include "engine/physics/KinematicMover.h"
#include "engine/physics/PhysicsTest.h"

namespace Testing {
namespace {

class BallMotionTest : public PhysicsTest {
protected:
    // Four walls around a square of that half width.
    void AddYard(float half) {
        AddFloor();
        for (const float side : {-half, half}) {
            // The extra 0.1 is the thickness of a wall, so the ends reach the outer faces of the
            // neighbours and the corners are closed.
            AddWall(side, 0, 2 * half + 0.1f);
            AddWall(0, side, 2 * half + 0.1f).transform().SetEulerAngles({0, 90, 0});
        }
    }

    // Rises 0.5 between z = 1 and z = 3, up to a level top.
    void AddRamp() {
        AddFloor();
        // A wedge given by its six corners, rising 1 in 4; the box behind it starts at z = 3 with
        // its top at 0.5, level with the crest.
        Spawn<HullCollider>(
            std::vector<Vec3>{{-1, 0, 1}, {1, 0, 1}, {-1, 0, 3}, {1, 0, 3}, {-1, 0.5f, 3}, {1, 0.5f, 3}});
        AddBox({0, 0.25f, 13}, {2, 0.5f, 20});
    }

    float HighestPoint(float seconds) {
        // Measured at the underside of the ball and starting from 0, so a dip below the floor is
        // not reported.
        float highest = 0;
        Simulate(seconds, [&] { highest = std::max(highest, ball.position().y - RADIUS); });
        return highest;
    }
};

TEST_F(BallMotionTest, RollsItsTunedDistanceAndFallsAsleep) {
    BoxCollider& floor = AddFloor();
    for (const auto& [impulse, distance] : {std::pair(2.f, 0.94f), {5.f, 2.87f}, {10.f, 6.27f}, {20.f, 13.22f}}) {
        Shoot({}, 0, impulse);
        Simulate(3);
        EXPECT_NEAR(ball.position().z, distance, distance * 0.01f);
        EXPECT_TRUE(ball.IsSleeping());
    }
    floor.material = PhysicsMaterial::Ice();
    Shoot({}, 0, 5);
    Simulate(5);
    // The same impulse of 5 must carry more than twice as far on ice as on the usual ground.
    EXPECT_GT(ball.position().z, 2 * 2.87f);
}

TEST_F(BallMotionTest, CrossesUnevenFloorSeamsWithoutHopOrDeflection) {
    // Every other tile is 0.001 higher, so the ball meets small steps up and down; its underside
    // may rise to the higher tiles but not hop above them.
    for (int i = 0; i < 40; ++i) AddBox({0, -0.25f + 0.001f * (i % 2), 0.4f * i}, {20, 0.5f, 0.4f});
    for (const float impulse : {2.f, 6.f, 20.f}) {
        Shoot({}, 25, impulse);
        EXPECT_LT(HighestPoint(3), 0.0011f);
        EXPECT_NEAR(YawOf(ball.position()), 25, 0.01f);
    }
}

TEST_F(BallMotionTest, SlidesAlongWallSeamsUnhindered) {
    AddFloor();
    // The wall face lies at 0.109 - 0.05 = 0.059, so the ball with radius 0.06 starts 0.001 inside
    // it and must neither catch on a seam nor lose distance.
    for (int i = 0; i < 30; ++i) AddWall(0.109f, 0.5f * i, 0.5f);
    Shoot({}, 0, 20);
    Simulate(3);
    EXPECT_NEAR(ball.position().z, 13.22f, 0.1f);
    EXPECT_NEAR(ball.position().x, 0, 0.002f);
}

TEST_F(BallMotionTest, BanksOnTheMirrorLineAtAWallSeam) {
    AddFloor();
    // The face lies at 0.11 - 0.05 = 0.06, one radius from x = 0, so the ball touches when its
    // centre reaches x = 0. The two walls meet at z = 0.
    AddWall(0.11f, -2, 4);
    AddWall(0.11f, 2, 4);
    for (const float yaw : {15.f, 45.f, 75.f}) {
        for (const float impulse : {2.f, 9.f, 20.f}) {
            for (const float offset : {-0.03f, -0.01f, 0.f, 0.01f, 0.03f}) {
                // Starting 0.2 back along the shot puts the contact at z = offset, just before, on
                // or just after the seam.
                const Vec3 from = YawToDirection(yaw) * -0.2f;
                Shoot({from.x, from.z + offset}, yaw, impulse);
                Simulate(0.2f);
                EXPECT_NEAR(YawOf(ball.velocity()), -yaw, 0.05f) << impulse << " at " << offset;
            }
        }
    }
}

TEST_F(BallMotionTest, NoFullShotGoesThroughOrOverAThinWall) {
    AddYard(0.75f);
    // The fixed seed makes the same shots come up in each run.
    RandomStream random(1);
    int lost = 0;
    for (int shot = 0; shot < 10'000; ++shot) {
        Shoot({random.Range(-0.6f, 0.6f), random.Range(-0.6f, 0.6f)}, random.Range(0.f, 360.f), 20);
        Simulate(0.3f);
        const Vec3 end = glm::abs(ball.position());
        // The inner faces lie at 0.75 - 0.05 = 0.7. A centre beyond that is in or past a wall, and
        // one above its resting height is on top of something.
        lost += std::max(end.x, end.z) > 0.7f || end.y > RADIUS + 0.001f;
    }
    EXPECT_EQ(lost, 0);
}

TEST_F(BallMotionTest, AShotRepeatsBitForBitWhateverWentBefore) {
    AddYard(2);
    auto& post = Spawn<CylinderCollider>(0.3f, 1);
    post.material = PhysicsMaterial::Wall();
    Collider& bystander = AddWall(9, 9, 1);
    const auto play = [&](float yaw, bool isDisturbed) {
        Shoot({-1, -1}, yaw, 17);
        // Switching a far-off wall on and off changes the set of colliders between steps without
        // touching the shot.
        Simulate(3, [&] {
            if (isDisturbed) bystander.SetEnabled(!bystander.enabled());
        });
        return ball.position();
    };
    for (float yaw = 0; yaw < 360; yaw += 7) {
        const Vec3 first = play(yaw, false);
        // A different shot and a launch come in between, so anything left over from them would
        // show up in the second run.
        Shoot({1, 1}, yaw, 20);
        ball.Launch(2);
        Simulate(0.1f);
        // Compared without tolerance, since a tiny difference could grow with each bounce.
        EXPECT_EQ(play(yaw, true), first) << yaw;
    }
}

TEST_F(BallMotionTest, ClimbsARampOnlyWithEnoughSpeedAndNeverSoarsOffItsCrest) {
    AddRamp();
    Shoot({}, 0, 7);
    Simulate(6);
    // At 7 the ball does not reach the crest and rolls back down to the foot of the ramp at z = 1.
    EXPECT_LT(ball.position().z, 1.01f);

    Shoot({}, 0, 7.6f);
    Simulate(6);
    EXPECT_NEAR(ball.position().y, 0.5f + RADIUS, 1e-4f);

    Shoot({}, 0, 20);
    // Even a full shot may lift the ball less than 0.08 above the level top at 0.5.
    EXPECT_LT(HighestPoint(3), 0.58f);
}

TEST_F(BallMotionTest, ALaunchIsFreeOfTheLiftCap) {
    AddFloor();
    Shoot({}, 0, 5);
    ball.Launch(3.7f);
    // The launch reaches about 0.52, far more than the 0.08 that a ramp may give.
    EXPECT_NEAR(HighestPoint(1), 0.52f, 0.02f);
}

TEST_F(BallMotionTest, ASleepingBallFallsWhenItsFloorGivesWayUnlessItIsHeld) {
    BoxCollider& floor = AddFloor();
    // Each case takes the support away when called with true and gives it back with false; the
    // flag says whether the ball must then fall. In the last two the ball itself is held, so it
    // stays.
    const std::vector<std::pair<std::function<void(bool)>, bool>> cases{
        {[&](bool on) { floor.SetIsTrigger(on); }, true},
        {[&](bool on) { floor.gameObject().SetActive(!on); }, true},
        {[&](bool on) { floor.transform().SetLocalScale(on ? 0 : 1); }, true},
        {[&](bool on) {
             // The floor reaches 30 to each side, so moving it by 99 leaves nothing under the
             // ball.
             floor.transform().SetPosition({on ? 99 : 0, -0.25f, 0});
         },
         true},
        {[&](bool on) { Physics::IgnoreLayerCollision(0, 0, on); }, true},
        {[&](bool on) { Physics::IgnoreCollision(floor, *ball.GetComponent<Collider>(), on); }, true},
        {[&](bool on) { ball.SetFrozen(on), floor.SetEnabled(!on); }, false},
        {[&](bool on) { ball.SetIsKinematic(on), floor.SetEnabled(!on); }, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [change, falls] = cases[i];
        Shoot({}, 0, 0);
        Simulate(0.1f);
        ASSERT_TRUE(ball.IsSleeping()) << i;
        change(true);
        Simulate(0.5f);
        EXPECT_EQ(ball.position().y < 0, falls) << i;
        // Undone before the next case, which needs the ball to come to rest on the floor again.
        change(false);
    }
}

TEST_F(BallMotionTest, ASpinningBarSweepsARestingBallAway) {
    AddFloor();
    BoxCollider& bar = AddWall(0, 0, 1.2f);
    bar.gameObject().AddComponent<KinematicMover>();
    Shoot({0.5f, 0}, 0, 0);
    constexpr float RATE = 4;
    float angle = 0;
    float fastest = 0;
    Simulate(0.5f, [&] {
        // Turns the bar 4 * 0.02 = 0.08 radians before the next step, which keeps its speed steady
        // at RATE.
        bar.transform().SetEulerAngles({0, angle += RATE * 0.02f * RAD_TO_DEG, 0});
        fastest = std::max(fastest, glm::length(ball.velocity()));
    });
    // The bar moves at 4 * 0.5 = 2 where the ball lies, so the ball must leave at about 3.5,
    // faster than the bar that hits it.
    EXPECT_NEAR(fastest / (RATE * 0.5f), 1.75f, 0.15f);
    EXPECT_LT(ball.position().z, 0);
}

TEST_F(BallMotionTest, IsDrawnBetweenStepsAndGoesWhereItsTransformIsPut) {
    AddFloor();
    Shoot({}, 0, 10);
    float shown = 0;
    StepFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        StepFrames();
        const float z = ball.transform().position().z;
        // Each frame must show the ball further on than the one before, yet not ahead of the
        // simulated position.
        EXPECT_GT(z, std::exchange(shown, z));
        EXPECT_LE(z, ball.position().z);
    }
    ball.transform().SetPosition({5, RADIUS, 0});
    StepFrames(3);
    EXPECT_EQ(ball.position().x, 5);
    // Moving the transform puts the ball elsewhere but must not take its speed.
    EXPECT_GT(ball.velocity().z, 5);
}

}  // namespace
}  // namespace Testing
