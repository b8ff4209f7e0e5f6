#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Nothing on or below its object is drawn or touched outside the object's rectangle.
class RectMask : public UiElement {
public:
    void Modify(UiState& state) const override {
        state.clip = state.clip.Intersection(state.toPixels.Bounds(rectTransform().rect()));
    }
};

}  // namespace Engine
