#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace Platform {

// Turns SDL's mouse, touch and keyboard events into the engine's input. The left mouse button is a finger.
class InputEvents {
public:
    // `windowSize` is in the units of SDL's mouse positions, which are not pixels on a dense display.
    void Handle(const SDL_Event& event, Engine::Vec2 windowSize);

private:
    // SDL's ids are arbitrary; the game's fingers are the lowest numbers free.
    int FingerOf(int64_t id, bool isLifted);

    std::vector<std::optional<int64_t>> fingers;
    Engine::Vec2 mouse;
};

}  // namespace Platform
