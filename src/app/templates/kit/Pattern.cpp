/*
 * Fills a rectangle with staggered rows of flags and rings, counted from the top left corner.
 */
#include "app/templates/kit/Pattern.h"

#include "engine/draw2d/Painter.h"

namespace Golf::App {
namespace {

constexpr Vec2 STEP{180, 150};
constexpr Vec2 FLAG_SIZE{72, 72};
constexpr Vec2 RING_SIZE{44, 44};

}  // namespace

void Pattern::Paint(Painter& painter, const Rect& rect) const {
    painter.state.tint = painter.state.tint * color;
    const Sprite flag = "effects/pattern_flag";
    const Sprite ring = "effects/pattern_ring";
    // Both loops run until a sprite's centre is at least a step past the edge, so those that only
    // poke in are painted too. Odd rows shift by half a step, 90 units.
    for (int row = 0; (row - 1) * STEP.y < rect.height(); ++row) {
        for (int column = 0; (column - 1) * STEP.x < rect.width(); ++column) {
            const Vec2 place{rect.min.x + (column + row % 2 * 0.5f) * STEP.x, rect.max.y - row * STEP.y};
            const bool isFlag = (row + column) % 2;
            painter.DrawSprite(Rect::Around(place, isFlag ? FLAG_SIZE : RING_SIZE), isFlag ? flag : ring);
        }
    }
}

}  // namespace Golf::App
