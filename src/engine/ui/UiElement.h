#pragma once

#include "engine/draw2d/Affine2.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// What an object of the interface inherits from those above it.
struct UiState {
    Affine2 toPixels;  // from the object's own space
    Rect clip;         // pixels
    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
};

// A component that lives on a rectangle.
class UiElement : public Component {
public:
    RectTransform& rectTransform() const {
        if (!rectangle) rectangle = RectTransform::Of(gameObject());
        return *rectangle;
    }

    // Lets an enabled element change what its object and everything below it inherit.
    virtual void Modify(UiState&) const {}

private:
    mutable Handle<RectTransform> rectangle;
};

}  // namespace Engine
