#pragma once

#include <vector>

#include "engine/draw2d/Paint.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Rounded gradient boxes, one over the other and all tinted by `color`: what buttons, cards and bars are made of.
// They are sharp at any size and need no picture.
class Plate final : public Graphic {
public:
    struct Layer {
        BoxPaint paint;
        Insets margins;  // from the object's rectangle
    };

    std::vector<Layer> layers;  // back to front

    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace Engine
