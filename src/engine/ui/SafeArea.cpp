/*
 * Turns the screen's insets from pixels into canvas units and stretches the rectangle to the
 * margins they leave.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

struct ScreenInsets {
    Insets pixels;
};

}  // namespace

void SafeArea::SetScreenInsets(const Insets& insets) {
    PerRun<ScreenInsets>().pixels = insets;
    for (SafeArea* area : FindComponents<SafeArea>()) area->Fit();
}

void SafeArea::Fit() {
    // Stretch may resize the rectangle, and OnResized calls Fit again; the flag cuts that short.
    if (std::exchange(isFitting, true)) return;
    const float scale = Canvas::scaleFactor();
    const Insets& notch = PerRun<ScreenInsets>().pixels;
    // On a screen 2000 units wide, a maxWidth of 1440 leaves 280 on each side. On a narrower one
    // this is negative, and the notch's margin wins.
    const float spare = (Screen::size().x / scale - maxWidth) / 2;
    rectTransform().Stretch({std::max(notch.left / scale, spare), notch.top / scale,
                             std::max(notch.right / scale, spare), notch.bottom / scale});
    isFitting = false;
}

}  // namespace Engine
