#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiElement.h"

namespace Engine {

class Painter;

// Something painted on a rectangle. Objects are painted parent first, then the children in order.
class Graphic : public UiElement {
public:
    Color color;
    // Whether a touch on the rectangle stops here. Off by default, so that decoration never gets in the way.
    bool raycastTarget = false;
    Insets raycastMargins;  // negative ones make a small control easier to hit

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

// Takes touches and shows nothing.
class HitArea final : public Graphic {
public:
    HitArea() { raycastTarget = true; }

    void Paint(Painter&, const Rect&) const override {}
};

}  // namespace Engine
