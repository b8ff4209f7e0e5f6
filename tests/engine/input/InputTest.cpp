/*
 * Checks how pushed touches and wheel turns reach the game as touches that change once a frame.
 * Events are pushed between frames, and only stepping makes them visible, so the tests step first
 * and then read the touches.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;
using enum TouchPhase;

// Four events in one frame are spread over three: a finger shows one phase a frame. The two moves
// are merged, so the delta is the whole way from 10 to 15.
TEST_F(InputTest, TapWithinOneFrameIsSeenDownAndThenUp) {
    Input::PushTouch(Began, 0, {10, 10});
    Input::PushTouch(Moved, 0, {12, 10});
    Input::PushTouch(Moved, 0, {15, 10});
    Input::PushTouch(Ended, 0, {15, 10});

    std::vector<TouchPhase> phases;
    for (StepFrames(); Input::touchCount() > 0; StepFrames()) {
        phases.push_back(Input::GetTouch(0).phase);
        if (phases.back() == Moved) {
            EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5, 0));
        }
    }
    EXPECT_EQ(phases, (std::vector{Began, Moved, Ended}));
}

TEST_F(InputTest, FingersKeepTheOrderInWhichTheyCameDown) {
    Input::PushTouch(Moved, 9, {1, 1});  // of a finger that never came down
    Input::PushTouch(Began, 5, {50, 0});
    Input::PushTouch(Began, 2, {20, 0});
    // The second frame brings no new event, which turns Began into Stationary.
    StepFrames(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).finger, 5);
    EXPECT_EQ(Input::GetTouch(0).phase, Stationary);

    Input::CancelTouches();
    StepFrames();
    // A cancelled touch is still listed for one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(Input::GetTouch(1).phase, Canceled);
    StepFrames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, WheelSpreadsOrClosesTwoFingersAndLiftsThem) {
    for (const float notches : {2.f, -2.f}) {
        Input::PushWheel(notches, {0, 0});
        std::vector<float> gaps;
        // The limit of 100 keeps the loop from running forever if the fingers were never lifted;
        // the count checked below would then be 2 and not 0.
        for (StepFrames(2); Input::touchCount() == 2 && gaps.size() < 100; StepFrames()) {
            gaps.push_back(glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
        }
        ASSERT_GT(gaps.size(), 2u);
        EXPECT_EQ(Input::touchCount(), 0);
        // The first move only gets the drag going.
        EXPECT_NEAR(gaps.back() - gaps[1], 24 * notches, 1);
    }
}

}  // namespace
}  // namespace Engine
