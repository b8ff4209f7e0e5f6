#include "ui/gauges/PanelStars.h"

#include <algorithm>

namespace Golf::UI {

// A row inside a hidden panel wakes late, and must keep a fill that it was given meanwhile.
void PanelStars::Awake() {
    SetFill(hasFill ? filled : startFill);
}

void PanelStars::SetFill(float value) {
    if (stars.empty()) {
        for (Star* star : gameObject().GetComponentsInChildren<Star>()) stars.emplace_back(star);
    }
    hasFill = true;
    filled = std::clamp(value, 0.0f, maxFill);
    for (Star* star : stars) star->SetIsVisible(filled >= star->visiblePercent);
}

}  // namespace Golf::UI
