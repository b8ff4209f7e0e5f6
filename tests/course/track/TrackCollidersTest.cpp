/*
 * Shoots a real ball over built courses to check that floors, walls and joints hold it, and that
 * openings let it fall. Each test loads a course from a plan text, and Shoot places the ball and
 * runs physics steps, after which the tests look at where it ended up. One ball serves for every
 * shot of a test, so Shoot sets both its position and its velocity.
 */
#include "course/data/GameLayer.h"
#include "course/track/TrackTest.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Testing {
namespace {

constexpr float RADIUS = 0.06f;
constexpr float FULL_SHOT = 20;
// Courses run from the start towards negative z, which is a yaw of 180.
constexpr float AHEAD = 180;

class TrackCollidersTest : public TrackTest {
protected:
    TrackCollidersTest() {
        GameObject& object = GameObject::Create("Ball");
        object.layer = GameLayer::BALL_ID;
        object.AddComponent<SphereCollider>(RADIUS);
        ball = object.AddComponent<Rigidbody>();
        // Scenery must neither stop the ball nor hold it up, or a shot that left the course could
        // pass as still on it.
        Physics::IgnoreLayerCollision(GameLayer::BALL_ID, GameLayer::DECORATION_ID);
    }

    void Shoot(Vec3 floorPoint, float yaw, float speed, float seconds = 4) {
        // Raised by its radius, the ball starts out touching the floor rather than sunk into it.
        ball->SetPosition(floorPoint + Axis::UP * RADIUS);
        ball->SetVelocity(YawToDirection(yaw) * speed);
        for (float time = 0; time < seconds; time += 0.02f) Physics::Step();
    }

    bool IsOnTheCourse() const {
        const Vec3 at = ball->position();
        return std::ranges::any_of(track.parts, [&](TrackPartBase* part) {
            // The test is made in the part's own frame, so turned and raised parts need no special
            // case, and the floor height is taken at the ball's own spot because slopes vary.
            const Vec3 local = part->transform().InverseTransformPoint(at);
            const PartLayout layout = part->Layout();
            const float aboveFloor = local.y - layout.At(Vec2(local.x, local.z)).y;
            // A resting centre is 0.06 above the floor. The range lets it sink by 0.01 and turns
            // down a ball that has fallen through or is far above.
            return layout.Contains({local.x, local.z}, -0.001f) && aboveFloor > 0.05f && aboveFloor < 0.4f;
        });
    }

    Handle<Rigidbody> ball;
};

TEST_F(TrackCollidersTest, NoShotLeavesAWalledCourseWhateverItsJoints) {
    // The fixed seed makes a failing shot come back on the next run, and the message names its
    // plan, part and yaw.
    RandomStream random(5);
    for (const char* plan : {
             "start; left; right square; left bevel; left; line 1; right w=2; right w=0.8; finish",
             "start; up 1 0.35; line 0.5; down 2 0.7; left; down; finish 2x2 round=1",
             "start; line 1 x=0.5; line 1 x=-0.7 w=2; line 1 w=0.7 drop=0.3; room 3x2 bevel=0.8: wall -1,1 0,0.5; "
             "finish",
             "start; room 3.6x1.2 as=a; exit ahead -1.2; line 1; room 3.6x1.2 x=1.2 as=b; exit ahead 1.2 of=a; line 1;"
             "join b; exit left of=b; finish",
             "start; left as=t; line 1; exit ahead of=t; line 1; island 3,0 turn=right; finish",
         }) {
        Load(plan);
        for (TrackPartBase* part : track.parts) {
            const Vec3 middle = part->transform().TransformPoint(part->Layout().At(Vec2(0)));
            for (int shot = 0; shot < 30; ++shot) {
                const float yaw = random.Range(0.0f, 360.0f);
                Shoot(middle, yaw, FULL_SHOT);
                ASSERT_TRUE(IsOnTheCourse()) << plan << " from " << part->gameObject().name << " at " << yaw;
            }
        }
    }
}

TEST_F(TrackCollidersTest, SeamsBetweenPartsDoNotDisturbABallThatHugsTheWall) {
    Load("start; line 0.7; line 1.3; line 0.9; line 2.1; finish 9");
    // A part 1.2 wide with walls 0.1 thick has its inner face at 0.5, so a centre at 0.44 makes
    // the ball touch the wall all along. An edge standing out at a seam would push x off by more
    // than the tolerance.
    Shoot({0.44f, 0.1f, 0}, AHEAD, FULL_SHOT);
    EXPECT_NEAR(ball->position().z, -13.22f, 0.15f);
    EXPECT_NEAR(ball->position().x, 0.44f, 0.005f);
}

TEST_F(TrackCollidersTest, ABevelMirrorsTheCentreLineAndACurveCarriesTheBallRound) {
    Load("start; right bevel; finish 12");
    Shoot({0, 0.1f, 0}, AHEAD, 8);
    EXPECT_LT(ball->position().x, -2);
    // Half the start and half the turn, 0.6 + 0.6, put the middle of the turn at z = -1.2. A true
    // mirror at 45 degrees keeps the ball on that line.
    EXPECT_NEAR(ball->position().z, -1.2f, 0.02f);

    Load("start; left; finish 12");
    // x = -0.43 is the outer side of a left turn, so the ball is led round by the curved wall.
    Shoot({-0.43f, 0.1f, 0}, AHEAD, 10);
    EXPECT_GT(ball->position().x, 3.5f);
}

TEST_F(TrackCollidersTest, TheBallFallsOnlyAtALedgeAGapOrAPool) {
    Load("start; line 2 open=left; gap 1; line 2: water 0,1 0.6x0.6; finish");
    // The line covers z from -0.6 to -2.6, the gap goes on to -3.6, and the pool is centred at
    // -4.6. Two seconds are enough for a ball without a floor to drop below -1.
    const auto falls = [&](Vec3 from, float yaw, float speed) {
        Shoot(from, yaw, speed, 2);
        return ball->position().y < -1;
    };
    EXPECT_TRUE(falls({0, 0.1f, -1.6f}, 90, 3));
    EXPECT_FALSE(falls({0, 0.1f, -1.6f}, 270, 1.5f));
    EXPECT_TRUE(falls({0, 0.1f, -2.3f}, AHEAD, 1.5f));
    // The stand-in water has no surface of its own to bear the ball.
    EXPECT_TRUE(falls({0, 0.1f, -4.6f}, 0, 0));
    // The pool ends at x = 0.3, so a ball of radius 0.06 rolling at 0.4 passes beside it.
    EXPECT_FALSE(falls({0.4f, 0.1f, -4}, AHEAD, 2.5f));
}

}  // namespace
}  // namespace Testing
