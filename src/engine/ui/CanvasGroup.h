#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Fades or deadens its object and everything below it.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;    // off: controls swallow touches without answering them
    bool blocksRaycasts = true;  // off: touches pass through

    void Modify(UiState& state) const override {
        state.alpha *= Clamp01(alpha);
        state.isInteractable &= interactable;
        state.blocksRaycasts &= blocksRaycasts;
    }
};

}  // namespace Engine
