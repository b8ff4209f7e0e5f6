/*
 * Feeds SDL mouse and touch events to the translator and checks the touches that the engine's
 * input then reports. Each event is followed by a frame, so its effect can be read before the next
 * one is sent.
 */
#include "platform/desktop/InputEvents.h"

#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace Platform {
namespace {

using Engine::Input;
using Engine::Vec2;

class InputEventsTest : public Testing::EngineTest {
protected:
    // The window is half the screen's size, as on a dense display.
    void Send(const SDL_Event& event) {
        events.Handle(event, Engine::Screen::size() / 2.0f);
        StepFrames();
    }

    InputEvents events;
};

TEST_F(InputEventsTest, OnlyTheLeftButtonIsAFingerAndItIsMeasuredInPixelsFromTheBottomLeft) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    EXPECT_EQ(Input::touchCount(), 0);

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 30}});
    ASSERT_EQ(Input::touchCount(), 1);
    // Window points are doubled to pixels and y is turned over: 30 from the top becomes 60, and
    // 960 - 60 = 900 from the bottom.
    EXPECT_THAT(Input::GetTouch(0).position, Testing::IsNear(Vec2(200, 900), 0.01f));
}

TEST_F(InputEventsTest, FingersKeepTheirNumberAndFreeItWhenLifted) {
    // SDL's ids are arbitrary, so fingers get small numbers: 900 takes 0 and 17 takes 1. Lifting
    // 900 frees 0 for 4242.
    const auto touch = [&](Uint32 type, SDL_FingerID id) { Send({.tfinger = {.type = type, .fingerId = id}}); };
    touch(SDL_FINGERDOWN, 900);
    touch(SDL_FINGERDOWN, 17);
    touch(SDL_FINGERUP, 900);
    touch(SDL_FINGERMOTION, 17);
    touch(SDL_FINGERDOWN, 4242);
    ASSERT_EQ(Input::touchCount(), 2);
    // Touches are listed by age, not by number, so the finger held longer comes first with number
    // 1.
    EXPECT_EQ(Input::GetTouch(0).finger, 1);
    EXPECT_EQ(Input::GetTouch(1).finger, 0);
}

}  // namespace
}  // namespace Platform
