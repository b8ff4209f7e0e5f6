#include "course/props/DirectionalPlatformColor.h"
#include "course/props/DoorPlatform.h"
#include "course/props/MovingProp.h"
#include "course/props/PropClock.h"
#include "foundation/events/EventsController.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

class PropsTest : public Testing::EngineTest {
protected:
    Transform& At(const MovingProp& prop, double seconds) {
        StepFrames();
        PropClock::Of(prop.gameObject()).SetTime(seconds);
        return prop.transform();
    }
};

TEST_F(PropsTest, ASwingerGoesOutAndBack) {
    auto& swinger = Spawn<MovePlatform>();
    swinger.pos2 = {1, 0, 0};
    swinger.duration = 2;
    for (const auto& [time, x] : {std::pair(0.5, 0.707f), {1, 1}, {2, 0}, {2001, 1}}) {
        EXPECT_NEAR(At(swinger, time).position().x, x, 1e-3f) << time;
    }
}

TEST_F(PropsTest, ASliderFollowsASineAboutItsRestingPlace) {
    auto& slider = Spawn<SmoothMovePlatform>();
    slider.transform().SetPosition({5, 0, 0});
    slider.distance = 2;
    slider.moveX = true;
    EXPECT_NEAR(At(slider, 1).position().x, 5 - 2 * std::sin(1.f), 1e-4f);
}

TEST_F(PropsTest, ASpinnerTurnsEvenlyFromFrameToFrame) {
    auto& spinner = Spawn<SimpleRotation>();
    spinner.y = 1;
    spinner.speed = 1.2f;
    EXPECT_NEAR(At(spinner, 2).eulerAngles().y, 120, 1e-2f);
    StepFrames();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = spinner.transform().eulerAngles().y;
        StepFrames();
        EXPECT_NEAR(spinner.transform().eulerAngles().y - before, 1, 1e-2f);
    }
}

TEST_F(PropsTest, ASlidingDoorOpensAtItsLastKey) {
    auto& door = Spawn<DoorPlatform>();
    door.pos2 = {0, -1, 0};
    door.keyCount = 2;
    door.DoorId = 7;
    door.duration = 1;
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
    EXPECT_EQ(pad.CenterTriggerAndMask->transform().position(), Vec3(1, 0, 2.5f));
    EXPECT_EQ(pad.CenterTriggerAndMask->transform().localScale().z, 3);
}

}  // namespace
}  // namespace Golf::World
