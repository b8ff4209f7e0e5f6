#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as this frame sees it.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // pixels, origin bottom left
    Vec2 delta;     // pixels since the previous frame
    // One of the two fingers that stand in for the mouse wheel: it drags, but never presses anything.
    bool isWheel = false;

    bool hasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Engine
