#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Keeps its rectangle clear of notches and no wider than `maxWidth`, in the middle of a parent that covers the screen.
class SafeArea final : public UiElement, public IResizeListener {
public:
    float maxWidth = 1440;

    // From the platform, in pixels.
    static void SetScreenInsets(const Insets& insets);

    void Fit();

    void OnEnable() override { Fit(); }
    void OnResized() override { Fit(); }

private:
    bool isFitting = false;
};

}  // namespace Engine
