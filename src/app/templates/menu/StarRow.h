#pragma once

#include <array>

#include "app/templates/kit/Node.h"
#include "ui/gauges/PanelStars.h"

namespace Golf::App {

// Makes `row` three small stars in an arc, each lit from its own fill on.
UI::PanelStars& AddStarRow(Node row, float starSize, const std::array<float, 3>& marks);

}  // namespace Golf::App
