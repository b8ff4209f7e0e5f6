#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/wheel/WindowSpinWheel.h"

namespace Golf::UI {

// While the wheel's window is up, the coins and energy that it pays fly to counters drawn above its dimmer, so that
// the player sees them land. The counters take no taps meanwhile: nothing beneath a window answers one.
class CountersAboveWheel final : public Component {
public:
    // Over the scene's own interface, and below the loading screen and the system's dialogs.
    static constexpr int ABOVE_WINDOWS = 1;

    Handle<WindowSpinWheel> window;
    Handle<Canvas> counters;
    Handle<CanvasGroup> countersTouches;
    Handle<Canvas> flights;  // drawn over the counters, so that a coin lands on top of its counter

    void LateUpdate() override;

private:
    void Raise(bool isRaised);

    bool isRaised = false;
};

}  // namespace Golf::UI
