#pragma once

#include "engine/draw2d/Paint.h"
#include "engine/draw2d/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite tinted by `color`: fitted, stretched, nine-sliced or partly filled, as the fields of SpritePaint say.
class Image final : public Graphic, public SpritePaint {
public:
    Sprite sprite;  // an empty one shows nothing

    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace Engine
