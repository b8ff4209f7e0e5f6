/*
 * Translates SDL events into the touches, wheel steps and text of Input. Handle brings positions
 * to screen coordinates and asks FingerOf for a finger number, so mouse and touches share one
 * table of slots. A finger keeps its slot from press to release, and the last mouse position is
 * kept for wheel events.
 */
#include "platform/desktop/InputEvents.h"

#include <SDL_events.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace Platform {
namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vec2;

constexpr int64_t MOUSE_ID = -1;

// From shares of the window, measured from its top left.
Vec2 ToScreen(Vec2 share) {
    // SDL's y grows downwards and the engine's upwards: a share of (0.25, 0.25) on a 400 by 800
    // screen gives (100, 600).
    return Vec2(share.x, 1 - share.y) * Engine::Screen::size();
}

void PushKey(SDL_Keycode key) {
    // SDL sends no text event for these keys, so they are pushed as single characters.
    if (key == SDLK_BACKSPACE) Input::PushText({&Input::BACKSPACE, 1});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::PushText({&Input::ENTER, 1});
}

}  // namespace

void InputEvents::Handle(const SDL_Event& event, Vec2 windowSize) {
    const auto push = [this](TouchPhase phase, int64_t id, Vec2 position) {
        Input::PushTouch(phase, FingerOf(id, phase == TouchPhase::Ended), position);
    };
    const auto pushFinger = [&](TouchPhase phase) {
        push(phase, event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Stored even when no button is held, because a wheel event takes its place from here.
            mouse = ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize);
            if (event.motion.state & SDL_BUTTON_LMASK) push(TouchPhase::Moved, MOUSE_ID, mouse);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse = ToScreen(Vec2(event.button.x, event.button.y) / windowSize);
            push(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, MOUSE_ID, mouse);
            break;
        case SDL_MOUSEWHEEL: Input::PushWheel(event.wheel.preciseY, mouse); break;
        case SDL_FINGERDOWN: pushFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: pushFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: pushFinger(TouchPhase::Ended); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_KEYDOWN: PushKey(event.key.keysym.sym); break;
        default: break;
    }
}

// Ids 70 and 71 get fingers 0 and 1. Lifting 70 still returns 0 but empties that slot, so the next
// new id becomes 0 while 71 stays 1.
int InputEvents::FingerOf(int64_t id, bool isLifted) {
    auto slot = std::ranges::find(fingers, std::optional(id));
    if (slot == fingers.end()) slot = std::ranges::find(fingers, std::optional<int64_t>());
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = isLifted ? std::nullopt : std::optional(id);
    return static_cast<int>(slot - fingers.begin());
}

}  // namespace Platform
