#pragma once

#include "engine/draw2d/Painter.h"
#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace Engine {

// Fills the view's pixels with the sky and its clouds.
void PaintSky(Painter& painter, const View& view, const Environment& environment);

}  // namespace Engine
