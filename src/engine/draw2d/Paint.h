#pragma once

#include "engine/core/Color.h"
#include "engine/draw2d/Rect.h"

namespace Engine {

// From one colour at the top to another at the bottom.
struct Gradient {
    Color top;
    Color bottom;

    constexpr Gradient(Color all = {}) : top(all), bottom(all) {}
    constexpr Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}
};

// How a rounded rectangle is painted. Lengths are in the painter's units.
struct BoxPaint {
    Gradient fill;
    float radius = 0;    // at most half the shorter side, so a large one makes a pill or a disc
    float stroke = 0;    // above 0: only a line this wide, inside the edge
    float softness = 0;  // above 0: the edge fades over this distance, for shadows and glows
    // Above 0: only this much is painted, from the bottom up. For a lip or a shadow, of which a face hides the rest.
    float bottomBand = 0;
};

enum class FillMethod {
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial,      // clockwise from twelve o'clock
};

struct SpritePaint {
    bool keepsAspect = true;  // fits inside the rectangle instead of stretching over it
    Insets slices;            // nine-slice borders, in the sprite's own pixels, which keep their size
    float cornerRadius = 0;   // cuts the corners off; the cut is not smoothed, so frame it
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

}  // namespace Engine
