/*
 * Checks the moving, scrolling, opening and pulling parts of a course. Moving props take their
 * pose from a clock reading rather than adding up frames, so tests can jump to a moment with At or
 * hand a made-up reading to Pose. The door answers to broadcast key events, the pads set up
 * colours and arrow speeds, and the cup's opening acts on a ball's rigidbody through its trigger
 * call.
 */
#include "course/data/TagsConstantList.h"
#include "course/props/ChangeLayerOnTrigger.h"
#include "course/props/DirectionalPlatformColor.h"
#include "course/props/DoorPlatform.h"
#include "course/props/MoveTexture.h"
#include "course/props/MovingProp.h"
#include "course/props/PropClock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventsController.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

class PropsTest : public Testing::EngineTest {
protected:
    Transform& At(const MovingProp& prop, double seconds) {
        StepFrames();
        // Setting the time must pose the prop straight away, since callers read the returned
        // transform without running another frame.
        PropClock::Of(prop.gameObject()).SetTime(seconds);
        return prop.transform();
    }
};

TEST_F(PropsTest, ASwingerGoesOutAndBack) {
    auto& swinger = Spawn<MovePlatform>();
    swinger.pos2 = {1, 0, 0};
    swinger.duration = 2;
    // The duration covers the way out and back, so x follows sin(pi * t / 2): 0.707 at a quarter
    // of the swing, 1 at half and 0 at its end. After 2001 s, 1000 whole swings have passed and
    // the prop is at the far end again.
    for (const auto& [time, x] : {std::pair(0.5, 0.707f), {1, 1}, {2, 0}, {2001, 1}}) {
        EXPECT_NEAR(At(swinger, time).position().x, x, 1e-3f) << time;
    }
}

TEST_F(PropsTest, ASliderFollowsASineAboutItsRestingPlace) {
    auto& slider = Spawn<SmoothMovePlatform>();
    slider.transform().SetPosition({5, 0, 0});
    slider.distance = 2;
    slider.moveX = true;
    // The sine takes seconds as radians and starts towards the negative side: 5 - 2 * 0.841 is
    // about 3.317.
    EXPECT_NEAR(At(slider, 1).position().x, 5 - 2 * std::sin(1.f), 1e-4f);
}

TEST_F(PropsTest, ASpinnerTurnsEvenlyFromFrameToFrame) {
    auto& spinner = Spawn<SimpleRotation>();
    spinner.y = 1;
    spinner.speed = 1.2f;
    // One unit of speed is 50 degrees a second, so 1.2 * 50 * 2 gives 120.
    EXPECT_NEAR(At(spinner, 2).eulerAngles().y, 120, 1e-2f);
    StepFrames();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = spinner.transform().eulerAngles().y;
        StepFrames();
        // 60 degrees a second shared over frames of a sixtieth of a second leaves 1 degree for
        // each.
        EXPECT_NEAR(spinner.transform().eulerAngles().y - before, 1, 1e-2f);
    }
}

// The shared clock is read in Unix milliseconds; these lie far from its zero, as a real reading does.
TEST_F(PropsTest, InABattleSpinnerAndSwingerFollowTheSharedClockAloneAndTheSliderWaitsForPlay) {
    // 36 s is five full turns of this spinner and eighteen swings of this swinger, so any whole
    // multiple of it drops out and the milliseconds added below decide the pose. The product,
    // 1.8e12, needs a double: a float of that size moves in steps of about 131 s.
    constexpr double LONG_AGO = 36'000.0 * 50'000'000;
    auto& spinner = Spawn<SimpleRotation>();
    spinner.y = 1;
    spinner.speed = 1;
    auto& swinger = Spawn<MovePlatform>();
    swinger.pos2 = {1, 0, 0};
    swinger.duration = 2;
    auto& slider = Spawn<SmoothMovePlatform>();
    slider.moveX = true;
    StepFrames();

    // 18 s at 50 degrees a second is 900 degrees, which is two turns and 180. Had sinceStart been
    // used, 3 s would have given 150.
    spinner.Pose({.sinceStart = 3, .shared = LONG_AGO + 18'000});
    EXPECT_NEAR(DeltaAngle(spinner.transform().localEulerAngles().y, 180), 0, 0.01f) << "900 degrees";
    swinger.Pose({.sinceStart = 3, .shared = LONG_AGO + 500});
    EXPECT_NEAR(swinger.transform().localPosition().x, 0.707f, 1e-3f);
    // The shared clock is running but no time has been played, so the slider stays at rest. With
    // one second played it stands at -sin(1).
    slider.Pose({.sinceStart = 3, .shared = LONG_AGO + 500});
    EXPECT_EQ(slider.transform().localPosition().x, 0);
    slider.Pose({.sinceStart = 4, .played = 1, .shared = LONG_AGO + 1500});
    EXPECT_NEAR(slider.transform().localPosition().x, -std::sin(1.f), 1e-4f);
}

TEST_F(PropsTest, ASlidingDoorOpensAtItsLastKey) {
    auto& door = Spawn<DoorPlatform>();
    door.pos2 = {0, -1, 0};
    door.keyCount = 2;
    door.DoorId = 7;
    door.duration = 1;
    // Key 8 belongs to another door. If it counted, the door would already be open after the
    // second event, since two keys are enough.
    for (const auto& [key, y] : {std::pair(7, 0), {8, 0}, {7, -1}}) {
        EventsController::Broadcast(EventsType::PickUpDoorKey, key);
        Step(1);
        EXPECT_NEAR(door.transform().position().y, y, 0.01f);
    }
}

TEST_F(PropsTest, APadsTriggerStretchesBetweenItsEnds) {
    auto& pad = Spawn<DirectionalPlatformColor>();
    pad.upPosition = GameObject::Create("Up");
    pad.downPosition = GameObject::Create("Down");
    pad.CenterTriggerAndMask = GameObject::Create("Trigger");
    pad.upPosition->transform().SetPosition({1, 0, 4});
    pad.downPosition->transform().SetPosition({1, 0, 1});
    pad.SetCenter();
    // The trigger sits midway between the ends, z = (4 + 1) / 2, and its length is their distance,
    // 4 - 1.
    EXPECT_EQ(pad.CenterTriggerAndMask->transform().position(), Vec3(1, 0, 2.5f));
    EXPECT_EQ(pad.CenterTriggerAndMask->transform().localScale().z, 3);
}

TEST_F(PropsTest, APadIsColouredByItsKindOrElseScrollsItsArrowsFasterForTheStrongerKinds) {
    struct Case {
        int colorType;
        Color color;
        float arrowSpeed;
    };
    // These values differ from those of the known kinds, so kind 3, which is not recognised, can
    // be seen to leave colour and speed untouched.
    constexpr Color LEFT_AS_IT_WAS{0.2f, 0.3f, 0.4f, 1};
    constexpr float SPEED_LEFT_AS_IT_WAS = 7;
    for (const Case& kind : {Case{0, {1, 1, 1, 1}, 1}, Case{1, {0, 1, 0, 1}, 1.5f}, Case{2, {1, 0, 0, 1}, 2},
                             Case{3, LEFT_AS_IT_WAS, SPEED_LEFT_AS_IT_WAS}}) {
        SCOPED_TRACE(kind.colorType);
        Handle<SpriteRenderer> painted;
        Handle<MoveTexture> arrows;
        Build([&] {
            // One pad has a renderer and the other a scrolling texture, so the two ways of showing
            // a kind are checked apart.
            auto& coloured = Spawn<DirectionalPlatformColor>();
            painted = coloured.gameObject().AddComponent<SpriteRenderer>();
            painted->material.color = LEFT_AS_IT_WAS;
            coloured.rend = painted;
            coloured.colorType = kind.colorType;

            auto& scrolling = Spawn<DirectionalPlatformColor>();
            arrows = scrolling.gameObject().AddComponent<MoveTexture>();
            arrows->speed = SPEED_LEFT_AS_IT_WAS;
            scrolling.moveTexture = arrows;
            scrolling.colorType = kind.colorType;
        });
        StepFrames();
        EXPECT_EQ(painted->material.color, kind.color);
        EXPECT_EQ(arrows->speed, kind.arrowSpeed);
    }
}

TEST_F(PropsTest, ArrowsScrollDownTheirTextureAtTheirSpeed) {
    auto& arrows = Spawn<MoveTexture>();
    arrows.sprite = arrows.gameObject().AddComponent<SpriteRenderer>();
    arrows.speed = 0.25f;
    Step(1);
    // The tolerance leaves room for about two frames, each moving the offset by roughly 0.004.
    EXPECT_NEAR(arrows.sprite->material.mainTextureOffset.y, -0.25f, 0.01f);
    EXPECT_EQ(arrows.sprite->material.mainTextureOffset.x, 0);
    Spawn<MoveTexture>().speed = 1;
    StepFrames();  // without a sprite it has nothing to scroll
}

// Inside the cup's opening a ball that is neither racing over it nor at rest is slowed and drawn to its middle.
TEST_F(PropsTest, TheOpeningBrakesAndPullsOnlyABallOfMiddlingSpeed) {
    ChangeLayerOnTrigger* opening = nullptr;
    Rigidbody* ball = nullptr;
    Build([&] {
        GameObject& zone = GameObject::Create("Opening");
        zone.AddComponent<SphereCollider>().SetIsTrigger(true);
        opening = &zone.AddComponent<ChangeLayerOnTrigger>();
        GameObject& body = GameObject::Create("Ball");
        body.tag = TagsConstantList::ball;
        // The ball starts out on the layer the opening gives on entry and carries the ball tag, so
        // the trigger call can be made directly without first rolling it in.
        body.layer = opening->LayerOnEnter;
        body.transform().SetPosition({1, 0, 0});
        body.AddComponent<SphereCollider>();
        ball = &body.AddComponent<Rigidbody>();
        // Without gravity, a downward speed can come only from the opening's pull.
        ball->SetUseGravity(false);
    });
    // The values are squared speeds. The lower limit lies between 0.009 and 0.012, a speed of
    // about 0.1, and the upper one is reached at 25, a speed of 5.
    for (const auto& [sqrSpeed, isPulled] :
         {std::pair(0.009f, false), {0.012f, true}, {4.f, true}, {24.9f, true}, {25.f, false}}) {
        SCOPED_TRACE(sqrSpeed);
        const Vec3 velocity(0, 0, std::sqrt(sqrSpeed));
        ball->SetPosition({1, 0, 0});
        ball->SetVelocity(velocity);
        opening->OnTriggerStay(*ball->GetComponent<Collider>());
        // The brake changes the velocity within the call, from 2 to 1.96 for example, whereas the
        // pull shows after the next frames. That is why x and y are checked later.
        EXPECT_NEAR(ball->velocity().z, isPulled ? velocity.z * 0.98f : velocity.z, 1e-5f);
        StepFrames();
        EXPECT_EQ(ball->velocity().x < 0, isPulled) << "towards the middle";
        EXPECT_EQ(ball->velocity().y < 0, isPulled) << "and down into the cup";
    }
}

}  // namespace
}  // namespace Golf::World
