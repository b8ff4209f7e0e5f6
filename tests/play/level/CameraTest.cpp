/*
 * Turns, pinches and scrolls the course view with simulated fingers and checks the camera's yaw,
 * scale and target, and the scenery that fades before it. Finger positions are in pixels around
 * the ball's place on the screen, which holds only once the camera rests.
 */
#include "course/camera/CameraController.h"
#include "course/camera/HomeView.h"
#include "course/data/TrackSkinData.h"
#include "course/track/Decoration.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "play/level/BallOnScreen.h"
#include "support/play/LaneTest.h"

namespace Golf::World {
namespace {

class CameraTest : public Testing::LaneTest {
protected:
    CameraTest() {
        Play();
        // Lets the camera come to rest on the ball.
        Step(1.1);
    }

    static CameraController& camera() { return level().cameraController(); }

    // One finger around the ball, by angles from screen up towards the left. Answers how far the camera turned.
    float Circle(float radius, float from, float to) {
        const auto at = [=](float angle) {
            // Angle 0 is straight above the ball and 90 is to its left: with radius 200 that is
            // (70, 288).
            return BALL + Vec2(-YawToDirection(angle).x, YawToDirection(angle).z) * radius;
        };
        // Touches down 20 degrees early, so the drag is under way before the yaw is first read.
        driver->Pointer(TouchPhase::Began, at(from - 20));
        driver->Pointer(TouchPhase::Moved, at(from));
        const float before = camera().yaw();
        for (int step = 1; step <= 10; ++step) driver->Pointer(TouchPhase::Moved, at(Lerp(from, to, step / 10.f)));
        driver->Pointer(TouchPhase::Ended, at(to));
        // Gives the shorter signed turn, so an arc has to stay below 180 degrees.
        return DeltaAngle(before, camera().yaw());
    }

    void Pinch(float fromGap, float toGap) {
        const auto touch = [this](TouchPhase phase, float gap) {
            // The fingers mirror each other around x = 270: a gap of 100 puts them at 220 and 320.
            Input::PushTouch(phase, 0, {270 - gap / 2, 300});
            driver->Pointer(phase, {270 + gap / 2, 300}, 1);
        };
        touch(TouchPhase::Began, fromGap);
        for (int step = 1; step <= 10; ++step) touch(TouchPhase::Moved, Lerp(fromGap, toGap, step / 10.f));
        touch(TouchPhase::Ended, toGap);
    }
};

TEST_F(CameraTest, TheCourseTurnsWithAFingerAndLessSoNearTheBall) {
    EXPECT_NEAR(camera().yaw(), HomeView::RIG_YAW, 0.01f);
    EXPECT_NEAR(camera().transform().eulerAngles().x, HomeView::PITCH, 0.01f);
    EXPECT_NEAR(Circle(200, 160, 220), 60, 0.1f);
    EXPECT_NEAR(Circle(200, 60, -30), -90, 0.1f);
    // At radius 80 the factor is 0.8 to the fourth, about 0.41, so 50 degrees of finger turn the
    // course by about 20.5.
    EXPECT_NEAR(Circle(80, 0, 50), 50 * std::pow(0.8f, 4), 0.1f);
}

TEST_F(CameraTest, AimingDoesNotTurnIt) {
    EXPECT_EQ(Circle(50, 0, 90), 0);
}

TEST_F(CameraTest, APinchZoomsWithinTheBoundsAndOutlastsTheNextShot) {
    Pinch(100, 400);
    EXPECT_FLOAT_EQ(camera().CurScale(), camera().MinScale);
    Pinch(400, 60);
    EXPECT_FLOAT_EQ(camera().CurScale(), camera().MaxScale);
    // Moves the scale off its bound, so that keeping it after the shot cannot be mistaken for
    // clamping.
    Input::PushWheel(2, BALL);
    Step(1);
    const float chosen = camera().CurScale();
    EXPECT_LT(chosen, camera().MaxScale);
    EXPECT_NEAR(camera().yaw(), HomeView::RIG_YAW, 0.01f);

    ShootAndWait(Testing::Lane::AHEAD, 0.2f);
    Step(1.1);
    EXPECT_FLOAT_EQ(camera().CurScale(), chosen);
    EXPECT_THAT(camera().transform().position(), Testing::IsNear(ball().position()));
}

TEST_F(CameraTest, SceneryFadesWhileItHidesTheBall) {
    // Against the view direction and a little lower, which puts the scenery between the camera and
    // the ball.
    const Vec3 beside = -YawToDirection(HomeView::YAW) * 0.7f + Axis::DOWN * 0.2f;
    const std::string id = TrackSkinData::Find(TrackSkinType::Grass)->DecorationPrefabs.front().id;
    lane.data.decorations.push_back({id, {beside, Vec3(0), Vec3(1), true}});
    Play();
    Step(1.1);
    // Held by reference, so the second check sees the queue as it is after the turn.
    const Material& material =
        FindComponent<Decoration>()->gameObject().GetComponentInChildren<MeshRenderer>()->material;
    EXPECT_EQ(material.renderQueue, Material::SEE_THROUGH_QUEUE);
    Circle(200, 90, 180);
    EXPECT_EQ(material.renderQueue, Material::OPAQUE_QUEUE);
}

TEST_F(CameraTest, ASecondDetourStillReturnsToTheBall) {
    camera().ShowObject(GameObject::Create("First"), 1);
    Step(0.6);
    camera().ShowObject(GameObject::Create("Second"), 1);
    // At 1.2 seconds the first detour's second is over, but its end must not cut short the second
    // detour, which runs until 1.6.
    Step(0.6);
    EXPECT_EQ(camera().target->name, "Second");
    Step(0.6);
    EXPECT_EQ(camera().target.get(), &ball().gameObject());
}

}  // namespace
}  // namespace Golf::World
