/*
 * Rolls real shots at one kind of obstacle after another and checks where the ball goes, what is
 * heard and what the level counts. Most expectations compare the roll with BARE_ROLL, the distance
 * the same shot covers on an empty lane: less means stopped, equal means untouched. Props that
 * move are tested for their timing, both before play begins and from one attempt to the next.
 * Distances down the lane are negative z.
 */
#include "course/items/obstacles/DoorObstacle.h"
#include "course/props/MovingProp.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "play/items/ItemsPlayTest.h"

namespace Golf::World {
namespace {

using testing::Contains;
using Testing::Lane;
using ObstaclesTest = Testing::ItemsPlayTest;

TEST_F(ObstaclesTest, BumpersTurnTheBallByTheirShape) {
    Play("sphere");
    PuttAndShow("sphere", 0.36f);
    // Read while the ball is still rolling from the bump: the sphere gives a yaw of 0 and the
    // rhomb one of -90, so the shape decides the course.
    EXPECT_NEAR(YawOf(ball().rigidbody().velocity()), 0, 0.5f);
    EXPECT_THAT(SoundsHeard(), Contains(Json("boundsHit")));

    Play("rhomb");
    PuttAndShow("rhomb", 0.4f);
    EXPECT_NEAR(YawOf(ball().rigidbody().velocity()), -90, 0.5f);
}

TEST_F(ObstaclesTest, ATeleportMovesTheBallOnceAndKeepsItsCourse) {
    Play("teleport");
    PuttAndShow("teleport", 0.4f);
    UntilState("Aiming");
    EXPECT_NEAR(ball().position().x, 0.4f, 0.01f);
    // The teleport adds 1.25 of lane to the bare roll, 3.27 + 1.25 = 4.52, so the ball must keep
    // its speed as well as its direction.
    EXPECT_NEAR(-ball().position().z, BARE_ROLL + 1.25f, 0.1f);
    // A second sound would mean that the far end had sent the ball on again.
    EXPECT_EQ(std::ranges::count(SoundsHeard(), Json("Teleport")), 1);
}

TEST_F(ObstaclesTest, ABallThatIsPutBackOnATeleportStaysThere) {
    Play("teleport");
    ShootAndWait(Lane::AHEAD, 0.122f);
    const Vec3 lie = ball().position();
    // Height is left out: only the place on the ground tells whether the ball rests on the far
    // end.
    ASSERT_LT(glm::distance(Vec2(lie.x, lie.z), Vec2(0.4f, -2.4f)), 0.1f) << "it creeps in and rests on the far end";

    Putt(Lane::TAP_POWER);
    // The short putt takes the ball off its lie, and this puts it back on the teleport without
    // rolling in. The half second gives the teleport time to act if it were going to.
    ball().ToPreviousPosition();
    Step(0.5);
    EXPECT_THAT(ball().position(), Testing::IsNear(lie));
}

TEST_F(ObstaclesTest, ADoorHoldsUntilItsLastKeyIsTaken) {
    Play("door");
    Screenshot("door");
    // The closed door stops a ball that would otherwise roll to 3.27.
    EXPECT_LT(Putt(), 2.2f);
    Screenshot("door-one-key");
    EXPECT_THAT(SoundsHeard(), testing::IsSupersetOf({Json("KeyPickUp"), Json("DoorOpens"), Json("DoorHit")}));
    // One key already makes the opening sound, but the door counts as open only after the last.
    EXPECT_FALSE(FindComponent<DoorObstacle>()->IsOpen());

    // Aims from wherever the door left the ball towards the remaining key at x = 0.45, z = -1.2.
    ShootAndWait(YawOf(Vec3(0.45f, 0, -1.2f) - ball().position()), Lane::TAP_POWER);
    Step(1.5);
    Screenshot("door-open");
    EXPECT_GT(Putt(), 2.4f);
}

TEST_F(ObstaclesTest, ACrystalEndsTheShotAndIsGoneForTheNext) {
    Play("crystals");
    PuttAndShow("crystal", 0.45f);
    EXPECT_TRUE(ball().IsDestroyed);
    UntilState("Aiming");
    EXPECT_NEAR(ball().position().z, 0, 0.01f);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 1);
    // The same shot now rolls its full distance, which it could not do if the crystal were still
    // there.
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
}

TEST_F(ObstaclesTest, TwoCrystalsMetAtOnceTakeTheBallBackOnlyOneShot) {
    lane.AddObstacle("Spike_2", {0, -2});
    Play();
    // A first short putt gives a lie away from the start. Being taken back one shot ends exactly
    // there, while two shots back would end at the tee.
    const float lie = Putt(Lane::TAP_POWER);
    EXPECT_EQ(Putt(), lie);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 1);
}

TEST_F(ObstaclesTest, AJumpCarriesTheBallOverCrystals) {
    Play("jump");
    PuttAndShow("jump", 0.5f);
    EXPECT_GT(ball().position().y, 0.5f);
    UntilState("Aiming");
    EXPECT_LT(ball().position().z, -3);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 0);
}

TEST_F(ObstaclesTest, ABallThatHasStoppedOnTheBoardJumpsWithTheNextShot) {
    Play("jump");
    // Makes sure that the ball really rests on the board, or the next shot would prove nothing.
    ASSERT_NEAR(Putt(0.13f), 1.3f, 0.15f);
    // The ball does not roll onto the board this time but starts on it, and the jump must still
    // carry it over the crystals.
    EXPECT_GT(Putt(0.2f), 2.5f);
    EXPECT_EQ(sheet().collisionWithCristalsCount, 0);
}

TEST_F(ObstaclesTest, AGateLetsTheBallThroughOnlyBetweenItsLegs) {
    Play("gate");
    Screenshot("gate");
    EXPECT_NEAR(Putt(), BARE_ROLL, 0.05f);
    // Shifts the gate sideways so that a leg stands in the line of the same shot.
    lane.obstacle().transform.localPosition.x = 0.25f;
    Play();
    EXPECT_LT(Putt(), 1.5f);
}

// Behind the play window and through the overview the course shows itself turning and swinging; only the slider
// waits for play, so that the first shot finds it where it always starts.
TEST_F(ObstaclesTest, SpinnersAndSwingersMoveBeforePlayButSlidersWaitForIt) {
    constexpr float SPIN_PERIOD = 4;  // seconds
    lane.AddObstacle("Spinner", {0.4f, -1.5f}).motion.period = SPIN_PERIOD;
    lane.AddObstacle("Swinger", {-0.4f, -1.5f}).motion = {.travel = {0.3f, 0, 0}, .period = 2};
    lane.AddObstacle("Slider", {0, -2.5f}).motion = {.travel = {0.3f, 0, 0}, .period = 2};
    // Opens the level by hand because OpenLevel would wait for the play window, and the watching
    // has to begin before that, while the level's state is still None.
    TracksContainer::instance().Put("Quest", lane.data);
    Do(Json::Object{{"do", "level"}, {"number", lane.data.num}});

    const Transform& spinner = FindComponent<SimpleRotation>()->transform();
    const Transform& swinger = FindComponent<MovePlatform>()->transform();
    const Transform& slider = FindComponent<SmoothMovePlatform>()->transform();
    // In their own frames, for the course builds itself up about them. Over a second of frames: how far the spinner
    // strayed from its rate, and how far the others went from where they were. The steps are set afresh as the
    // overview begins and ends, which may cost the spinner a step's turn.
    const auto watch = [&] {
        const float firstYaw = spinner.localEulerAngles().y;
        const Vec3 firstSwing = swinger.localPosition();
        const Vec3 firstSlide = slider.localPosition();
        const double firstTime = Time::time();
        float spinError = 0;
        float swing = 0;
        float slide = 0;
        while (Time::time() < firstTime + 1) {
            Step(Drive::Driver::FRAME);
            // The turn expected by now at a steady rate: after one second of a four-second period,
            // 90 degrees.
            const auto turned = static_cast<float>(Time::time() - firstTime) * 360 / SPIN_PERIOD;
            // DeltaAngle takes the short way round, so 350 and 10 degrees are 20 apart and passing
            // a full turn is no error.
            spinError = std::max(spinError, std::abs(DeltaAngle(firstYaw + turned, spinner.localEulerAngles().y)));
            swing = std::max(swing, glm::distance(swinger.localPosition(), firstSwing));
            slide = std::max(slide, glm::distance(slider.localPosition(), firstSlide));
        }
        return std::tuple(spinError, swing, slide);
    };
    const auto expectTurningAndSwinging = [&](std::string_view when, bool isSliding) {
        SCOPED_TRACE(when);
        const auto [spinError, swing, slide] = watch();
        // Allows the turn of a single physics step, which is 90 degrees a second times the step's
        // length.
        EXPECT_LT(spinError, Time::FIXED_DELTA_TIME * 360 / SPIN_PERIOD);
        EXPECT_GT(swing, 0.05f);
        // Compared as two truths, so the slider must stand still before play and must move during
        // it.
        EXPECT_EQ(slide > 0.05f, isSliding) << slide;
    };

    ASSERT_EQ(level().state(), LevelState::None);
    UntilControl("WindowPlayLevel.OnPressPlay");
    expectTurningAndSwinging("behind the play window", false);
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Overview");
    expectTurningAndSwinging("in the overview", false);
    UntilState("Aiming");
    expectTurningAndSwinging("in play", true);
}

// Two waits for the same course: shooting after the first finds the way free, after the second the
// prop is in it.
struct PropCase {
    const char* course;
    float waitToPass;  // seconds
    float waitToHit;
};

class PropTest : public Testing::ItemsPlayTest, public testing::WithParamInterface<PropCase> {};

TEST_P(PropTest, ItsTimingDecidesTheShotAndRepeatsExactly) {
    const PropCase& test = GetParam();
    // Starts the course afresh each time, so that the wait is counted from the start of play.
    const auto puttAfter = [&](float seconds) {
        Play(test.course);
        Step(seconds);
        Screenshot(test.course);
        Putt();
        return ball().position();
    };
    EXPECT_NEAR(-puttAfter(test.waitToPass).z, BARE_ROLL, 0.05f);
    const Vec3 stopped = puttAfter(test.waitToHit);
    EXPECT_LT(-stopped.z, 2.5f);
    // Shifts the moment at which the next attempt begins. The ball must still stop at exactly the
    // same point, so the prop's motion has to start over with each attempt and not follow a clock
    // that keeps running.
    Step(0.37);
    EXPECT_EQ(puttAfter(test.waitToHit), stopped);
}

// The waits suit each prop's own motion, and the course's name becomes the name of the test.
INSTANTIATE_TEST_SUITE_P(EachKind, PropTest,
                         testing::Values(PropCase{"slider", 0.6f, 1.6f}, PropCase{"swinger", 3.9f, 0.6f},
                                         PropCase{"spinner", 1.0f, 1.6f}),
                         [](const auto& test) { return test.param.course; });

}  // namespace
}  // namespace Golf::World
