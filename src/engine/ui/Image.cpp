/*
 * Multiplies its colour into the painter's tint, then draws the sprite by its own SpritePaint
 * fields.
 */
#include "engine/ui/Image.h"

#include "engine/draw2d/Painter.h"

namespace Engine {

void Image::Paint(Painter& painter, const Rect& rect) const {
    painter.state.tint = painter.state.tint * color;
    painter.DrawSprite(rect, sprite, *this);
}

}  // namespace Engine
