/*
 * Checks a shot from the first touch to where the ball comes to rest: direction, power and its
 * display, broken-off aims, walls, the cup, lost balls and repeatability. Tests of the pull itself
 * send raw pointer events, while those about the roll call Shoot or ShootAndWait with a yaw and a
 * power. The arrow is read from the shoot pointer, the force from the ball, and the end of a hit
 * from the level controller's state.
 */
#include "course/ball/ShootPointer.h"
#include "course/camera/CameraController.h"
#include "course/quests/QuestManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/achievements/AchievementManager.h"
#include "foundation/progress/ProgressManager.h"
#include "play/level/BallOnScreen.h"
#include "support/play/LaneTest.h"

namespace Golf::World {
namespace {

using Testing::IsNear;
using Testing::Lane;
using ShotTest = Testing::LaneTest;

TEST_F(ShotTest, TheBallGoesWhereTheArrowPointsAtEveryCameraYaw) {
    // Enough for seven shots, so the level cannot run out of hits half way.
    lane.data.startHits = 20;
    Play();
    Step(1.1);
    for (int turn = 0; turn < 7; ++turn) {
        level().cameraController().Rotate(51);
        // The camera turns by 51 degrees a round and the pull by 77, so the two meet at a
        // different angle each time.
        const Vec2 finger = BALL + Vec2(YawToDirection(turn * 77.f).x, YawToDirection(turn * 77.f).z) * 45.f;
        driver->Pointer(TouchPhase::Began, BALL);
        driver->Pointer(TouchPhase::Moved, finger);
        // Read while the finger is still down; the force it is compared with exists only after the
        // release.
        const Vec3 arrow = ball().shootPointer->poiterParent->transform().forward();
        driver->Pointer(TouchPhase::Ended, finger);

        ASSERT_EQ(level().state(), LevelState::Shooting);
        EXPECT_LT(Angle(arrow, ball().PreviousForce()), 0.1f) << turn;
        UntilState("Aiming");
    }
}

TEST_F(ShotTest, PowerGrowsWithTheSquaredPullAndShowsBesideTheBall) {
    Play();
    Step(1.1);
    // About 192 * 0.707 = 135.8 pixels for one unit of pull.
    const float pixelsPerUnit = 960 / 5.f * std::cos(45 * DEG_TO_RAD);
    // Full power is reached at 1.2 units. A pull of 0.9 is 0.75 of that, and 0.75 squared is
    // 0.5625, shown as 56. Half the pull gives about a quarter, and beyond 1.2 the readout stays
    // at 100.
    const std::pair<float, const char*> readoutByPull[] = {{0.6f, "24"}, {0.9f, "56"}, {1.2f, "100"}, {1.8f, "100"}};
    driver->Pointer(TouchPhase::Began, BALL);
    for (const auto& [pull, readout] : readoutByPull) {
        driver->Pointer(TouchPhase::Moved, BALL + Vec2(0.6f, -0.8f) * pull * pixelsPerUnit);
        EXPECT_EQ(ball().shootPointer->textShootPower->text, readout);
        Step(0.6);
        Screenshot(std::string("aim-") + readout);
    }
    EXPECT_NEAR(level().cameraController().CurScale(), 3.25f, 0.01f);
}

// A wall between the camera and the ball must not hide the aim, not even in the frame in which it appears.
TEST_F(ShotTest, TheAimIsDrawnOverTheCourseFromItsFirstFrame) {
    Play();
    Step(1.1);
    driver->Pointer(TouchPhase::Began, BALL);
    const ShootPointer& pointer = *ball().shootPointer;
    // No step is taken after the touch, so this is still the frame in which the aim appears.
    ASSERT_TRUE(pointer.fingerRing->activeInHierarchy());
    // Passing true includes inactive parts, so those that show up only later in the aim are
    // checked too.
    for (const Renderer* part : pointer.gameObject().GetComponentsInChildren<Renderer>(true)) {
        EXPECT_GE(part->material.renderQueue, Material::OVERLAY_QUEUE) << part->gameObject().name;
    }
}

TEST_F(ShotTest, ThePowerShowsOnTheOverlayOrNowhereAsThePlayerHasChosen) {
    Play();
    Step(1.1);
    for (const IndicatorType type : {IndicatorType::NONE, IndicatorType::UI}) {
        ProgressManager::playerData().Settings.PowerIndicator = static_cast<int>(type);
        driver->Pointer(TouchPhase::Began, BALL);
        // These 122.2 pixels are the 0.9 units of pull from the power test, hence the readout of
        // 56.
        driver->Pointer(TouchPhase::Moved, BALL + Vec2(122.2f, 0));
        Step(0.5);
        EXPECT_EQ(Shows("56"), type == IndicatorType::UI);
        // The text beside the ball stays at scale zero in both modes.
        EXPECT_EQ(ball().shootPointer->textAnimator->transform().localScale(), Vec3(0));
        // Releasing on the ball cancels the aim, so the next round starts without a hit being
        // spent.
        driver->Pointer(TouchPhase::Ended, BALL);
        // Aiming changes the zoom. Without setting it back, the same pixels would give another
        // power in the second round.
        level().cameraController().ScaleForce(2.5f);
    }
}

TEST_F(ShotTest, AMissAPullBackToTheBallAndASecondFingerShootNothing) {
    Play();
    Step(1.1);
    // Starts 75 pixels away from the ball, which is too far to take hold of it.
    Drag(BALL + Vec2(0, 75), BALL + Vec2(0, 200));

    driver->Pointer(TouchPhase::Began, BALL);
    driver->Pointer(TouchPhase::Moved, BALL + Vec2(100, 0));
    // A second finger that comes and goes must neither release the first one's aim nor cancel it;
    // the single cancel counted below belongs to the return to the ball.
    driver->Pointer(TouchPhase::Began, {100, 300}, 1);
    driver->Pointer(TouchPhase::Ended, {100, 300}, 1);
    driver->Pointer(TouchPhase::Moved, BALL);
    driver->Pointer(TouchPhase::Ended, BALL);
    EXPECT_EQ(log.Count("[Ball] Cancel Shoot!"), 1);

    // The other way round: a finger that is already down elsewhere keeps the drag on the ball from
    // shooting.
    driver->Pointer(TouchPhase::Began, {100, 300}, 1);
    Drag(BALL, BALL + Vec2(100, 0));
    driver->Pointer(TouchPhase::Ended, {100, 300}, 1);
    EXPECT_FALSE(log.Has("[Level] state = Shooting"));
}

TEST_F(ShotTest, AnAimThatIsInterruptedShootsNothing) {
    Play();
    driver->Pointer(TouchPhase::Began, BALL);
    driver->Pointer(TouchPhase::Moved, BALL + Vec2(100, 0));
    // The same pull would have been a shot if it had ended normally.
    driver->Pointer(TouchPhase::Canceled, BALL + Vec2(100, 0));
    EXPECT_TRUE(log.Has("[Ball] Cancel Shoot!"));
    EXPECT_EQ(level().state(), LevelState::Aiming);
}

TEST_F(ShotTest, TheArrowsWindUpShrinksItAndThenShootsOnce) {
    Play();
    driver->Pointer(TouchPhase::Began, BALL);
    driver->Pointer(TouchPhase::Moved, BALL + Vec2(100, 0));
    ShootPointer& pointer = *ball().shootPointer;
    const float length = pointer.renderer->transform().localScale().z;
    pointer.Shoot(ball());
    // The wind-up is advanced by hand. Ten frames bring the arrow to a third of its length with
    // the ball not yet struck, and the shot falls within the next ten.
    for (int frame = 0; frame < 10; ++frame) pointer.UpdateShootAnimation();
    EXPECT_NEAR(pointer.renderer->transform().localScale().z, length / 3, 0.01f);
    EXPECT_FALSE(ball().isPrevoiusPosition());

    for (int frame = 0; frame < 10; ++frame) pointer.UpdateShootAnimation();
    EXPECT_THAT(ball().rigidbody().velocity(), IsNear(ball().PreviousForce()));
    EXPECT_TRUE(ball().isPrevoiusPosition());
}

TEST_F(ShotTest, AWallMirrorsTheShotAndCountsOnce) {
    Play("walls");
    Shoot(135, 0.15f);
    ASSERT_TRUE(StepUntil([] { return ball().rigidbody().velocity().x < 0; }, 2));
    // At 135 degrees the ball moves towards positive x and negative z. The wall turns only x
    // around, which gives -135.
    EXPECT_NEAR(YawOf(ball().rigidbody().velocity()), -135, 0.1f);
    UntilState("Aiming");
    EXPECT_THAT(FromJson<std::vector<std::string>>(Look()["sounds"]), testing::Contains("boundsHit").Times(1));
    EXPECT_EQ(level().data().hits, 4);
}

TEST_F(ShotTest, AFastBallSkipsTheCupAndASlowOneDrops) {
    Play();
    Shoot(Lane::AHEAD, 0.8f);
    // The hole lies towards negative z, so a ball beyond it has a smaller z than the hole.
    ASSERT_TRUE(StepUntil([] { return ball().position().z < Lane::HOLE_Z - 0.4f; }, 2));

    Play();
    ShootAndWait(Lane::AHEAD, Lane::HOLING_POWER);
    EXPECT_EQ(level().state(), LevelState::InHole);
}

TEST_F(ShotTest, ALostBallCostsTheHitAndComesBackToWhereItWasStruck) {
    Play("ledge");
    // Moves the ball off the tee first, so a return to the lie can be told from a return to the
    // tee.
    ShootAndWait(Lane::AHEAD, 0.17f);
    const Vec3 lie = ball().position();
    ShootAndWait(-90, 0.3f);
    ASSERT_EQ(level().state(), LevelState::OutOfBounds);
    Step(0.2);
    EXPECT_TRUE(Shows("Out of bounds"));

    UntilState("Aiming");
    EXPECT_THAT(ball().position(), IsNear(lie));
    // Two shots from five hits: the lost ball costs the hit it was struck with and nothing more.
    EXPECT_EQ(level().data().hits, 3);
    EXPECT_EQ(level().data().outOfBoundsCount, 1);
    SinkIt();
}

// The ball never left the course, so nothing may count it as lost.
TEST_F(ShotTest, AShotThatNeverEndsIsGivenUpAfterTwentySecondsWithoutCountingAsLost) {
    // This quest would fail if the shot were counted as flying out.
    lane.data.quest = {Quest::Type::DontFlyOut, 0, {CurrencyID::Coin, 25}};
    Play();
    const Vec3 tee = ball().position();
    const int hits = level().data().hits;
    Shoot(90, 0.1f);
    const double start = Time::time();
    StepUntil([] {
        // Ten frames to the right and ten to the left keep the ball moving without letting it
        // leave the course.
        ball().rigidbody().SetVelocity(Axis::RIGHT * (Time::frameCount() % 20 < 10 ? 1.f : -1.f));
        return level().state() != LevelState::Shooting;
    });
    // The phase is the one for a lost ball, because it brings the ball back, but the message, the
    // counter, the quest, the achievement and the sound must all stay untouched.
    EXPECT_EQ(level().state(), LevelState::OutOfBounds);
    EXPECT_NEAR(Time::time() - start, 20, 0.1);
    Step(0.2);
    EXPECT_FALSE(Shows("Out of bounds"));
    UntilState("Aiming");
    EXPECT_THAT(ball().position(), IsNear(tee));
    EXPECT_EQ(level().data().hits, hits - 1);
    EXPECT_EQ(level().data().outOfBoundsCount, 0);
    EXPECT_EQ(QuestManager::instance().status(), QuestManager::Status::open);
    EXPECT_EQ(AchievementManager::instance().achivements().at(Achievement::ID::OutOfBounds).Value(), 0);
    EXPECT_THAT(FromJson<std::vector<std::string>>(Look()["sounds"]), testing::Not(testing::Contains("outOfBounds")));
}

TEST_F(ShotTest, TheSameShotsRepeatExactlyWhateverTheHistoryTheCameraAndTheScreen) {
    lane.AddObstacle("Sphere", {0.2f, -2});
    const auto play = [this](float cameraTurn, float zoom) {
        Play();
        level().cameraController().RotateTo(cameraTurn, 0.5f);
        level().cameraController().NormalScale = zoom;
        level().cameraController().ScaleForce(zoom);
        std::vector<std::pair<Vec3, std::int64_t>> lies;
        const std::int64_t firstFrame = Time::frameCount();
        // Each pair is a yaw and a power. The sphere in the way makes the path depend strongly on
        // small differences.
        for (const Vec2& shot : {Vec2(151.37f, 0.913f), Vec2(-78.2f, 1), Vec2(20, 0.01f), Vec2(77.77f, 0.555f)}) {
            ShootAndWait(shot.x, shot.y);
            // Frames are counted from the start of each play, so the timing has to repeat as well
            // as the places.
            lies.emplace_back(ball().position(), Time::frameCount() - firstFrame);
        }
        return lies;
    };
    const auto first = play(35, 2.5f);
    Step(123.45);
    // Compared without any tolerance: the smallest drift caused by the clock, the camera or an
    // earlier play fails.
    EXPECT_EQ(play(200, 4), first);
    Screen::SetSize(1280, 720);
    Step(0.0167);
    EXPECT_EQ(play(310, 2), first);
}

}  // namespace
}  // namespace Golf::World
