/*
 * Multiplies its colour into the tint once, then draws the layers in order, later ones over
 * earlier.
 */
#include "engine/ui/Plate.h"

#include "engine/draw2d/Painter.h"

namespace Engine {

void Plate::Paint(Painter& painter, const Rect& rect) const {
    painter.state.tint = painter.state.tint * color;
    for (const Layer& layer : layers) painter.DrawBox(rect.Inset(layer.margins), layer.paint);
}

}  // namespace Engine
