/*
 * Sizes a handle inside its track so that its length follows a fill from 0 to 1.
 */
#include "ui/gauges/Bar.h"

namespace Golf::UI {

void Bar::Awake() {
    const Vec2 origin = isVertical ? Vec2(0.5f, 0) : Vec2(0, 0.5f);
    handle->SetAnchors(origin, origin).SetPivot(origin);
    SetFill(filled);
}

void Bar::SetFill(float value) {
    // Stored before the sizes are read, because hasCap() depends on it.
    filled = Clamp01(value);
    handle->SetSize(isVertical ? Vec2(width(), minHeight() + filled * height())
                               : Vec2(minWidth() + filled * width(), height()));
}

float Bar::width() const {
    return isVertical ? handle->size().x : Travel(0);
}

float Bar::height() const {
    return isVertical ? Travel(1) : handle->size().y;
}

float Bar::Travel(int axis) const {
    const float cap = hasCap() ? handle->size()[1 - axis] : 0;
    // With a track 200 long, an inset of 5 and a round handle 20 thick, travel is 200 - 10 - 20 =
    // 170, so half full is 20 + 85 = 105 long.
    return bar->size()[axis] - 2 * handle->anchoredPosition()[axis] - cap;
}

}  // namespace Golf::UI
