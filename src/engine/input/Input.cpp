/*
 * Collects raw touches, text and wheel notches as they are pushed, and turns them into the state
 * of one frame in BeginFrame. Touch events are applied in order until one has to wait; it and
 * those behind it stay queued for a later frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/input/WheelPinch.h"

namespace Engine {
namespace {

struct InputState {
    std::deque<Touch> pushedTouches;
    std::string pushedText;
    float pushedWheel = 0;

    std::vector<Touch> touches;
    std::string text;
    float wheel = 0;
    Vec2 wheelPosition;
    WheelPinch pinch;
    bool isTextWanted = false;
};

InputState& State() {
    return PerRun<InputState>();
}

// False when the event must wait for the next frame, because the game has yet to see the finger's present phase.
bool Apply(const Touch& event, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // Other phases of an unknown finger are dropped, but still count as handled, so they don't
        // block the queue.
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // A tap pushed whole shows Began in one frame and Ended in the next. A finger number that
    // comes down again waits until its ended touch has been erased.
    if (touch->phase == TouchPhase::Began || touch->hasEnded()) return false;
    if (event.hasEnded() && touch->phase == TouchPhase::Moved) return false;

    touch->phase = event.hasEnded() ? event.phase : TouchPhase::Moved;
    if (event.phase != TouchPhase::Canceled) {
        // Moves within a frame add up: from 10 to 14 to 20 gives a delta of 10. The delta must be
        // taken before the position is overwritten.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::touches() {
    return State().touches;
}

const std::string& Input::typedText() {
    return State().text;
}

bool Input::isTextWanted() {
    return State().isTextWanted;
}

void Input::SetTextWanted(bool isWanted) {
    State().isTextWanted = isWanted;
}

float Input::wheel() {
    return State().wheel;
}

Vec2 Input::wheelPosition() {
    return State().wheelPosition;
}

void Input::Pinch(float notches) {
    State().pinch.Add(notches);
}

void Input::PushTouch(TouchPhase phase, int finger, Vec2 position) {
    State().pushedTouches.push_back({finger, phase, position, {}, false});
}

void Input::PushText(std::string_view utf8) {
    State().pushedText += utf8;
}

void Input::PushWheel(float notches, Vec2 position) {
    State().pushedWheel += notches;
    State().wheelPosition = position;
}

void Input::CancelTouches() {
    // Cleared first, or a queued Began could bring a finger back after the cancel.
    State().pushedTouches.clear();
    for (const Touch& touch : touches()) PushTouch(TouchPhase::Canceled, touch.finger, touch.position);
}

void Input::BeginFrame() {
    InputState& state = State();
    state.text = std::exchange(state.pushedText, {});
    state.wheel = std::exchange(state.pushedWheel, 0.f);

    // The wheel's fingers go each frame because `pinch.Step` adds them anew below.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.hasEnded() || touch.isWheel; });
    for (Touch& touch : state.touches) {
        // Must come before the queue is applied: Apply refuses events for a finger still marked
        // Began.
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!state.pushedTouches.empty() && Apply(state.pushedTouches.front(), state.touches)) {
        state.pushedTouches.pop_front();
    }
    state.pinch.Step(Screen::size() * 0.5f, state.touches);
}

}  // namespace Engine
