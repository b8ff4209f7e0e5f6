#pragma once

#include <vector>

#include "ui/gauges/Star.h"

namespace Golf::UI {

// A row of stars, each of which shows once the fill has reached its mark.
class PanelStars final : public Component {
public:
    float fill() const { return filled; }
    void SetFill(float value);

    void Awake() override;

    float startFill = 0;
    float maxFill = 1;
    std::vector<Handle<Star>> stars;  // left empty: those below this object

private:
    float filled = 0;
    bool hasFill = false;
};

}  // namespace Golf::UI
