#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace Engine {

// Turns mouse-wheel notches into two fingers that spread or close around the middle of the screen.
class WheelPinch {
public:
    void Add(float notches);
    // Appends this frame's two fingers while a pinch is playing.
    void Step(Vec2 centre, std::vector<Touch>& touches);

private:
    enum class Stage { Idle, Down, Pinching };

    Stage stage = Stage::Idle;
    float pending = 0;  // pixels that each finger has still to travel
    float reach = 0;    // pixels from the centre to each finger
};

}  // namespace Engine
