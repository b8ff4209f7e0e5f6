#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// Little flags and rings in `color`, scattered over a rectangle of any size. Each is a sprite of its own: a tile
// would cost a pass over every pixel of the screen.
class Pattern final : public Graphic {
public:
    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace Golf::App
