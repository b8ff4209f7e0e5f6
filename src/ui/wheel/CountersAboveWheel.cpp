/*
 * Checks the window's visibility once a frame and, only when it flips, switches the sorting of
 * both canvases and the touch block together.
 */
#include "ui/wheel/CountersAboveWheel.h"

namespace Golf::UI {

void CountersAboveWheel::LateUpdate() {
    if (window->IsVisible != isRaised) Raise(window->IsVisible);
}

void CountersAboveWheel::Raise(bool raised) {
    isRaised = raised;
    counters->overrideSorting = raised;
    counters->sortingOrder = ABOVE_WINDOWS;
    countersTouches->blocksRaycasts = !raised;
    flights->overrideSorting = raised;
    flights->sortingOrder = ABOVE_WINDOWS + 1;
}

}  // namespace Golf::UI
