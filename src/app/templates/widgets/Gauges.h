#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// Each builder answers a node that turns into a Handle of its component.

// UI::Bar: a round golden bar in a dark groove.
Node AddBar(Node parent, float width, float height);
// UI::Star: an empty star, filled once its row's fill reaches `visiblePercent`.
Node AddStar(Node row, float size, float visiblePercent, bool isSound = false);
// UI::PanelStars: a level's three stars in an arc, the middle one `size` large.
Node AddStarArc(Node parent, float size, bool isSound);
// UI::PanelPrice: a currency's icon and an amount.
Node AddPrice(Node parent, float size);
// UI::UIPowerIndicator, at the left edge of `parent`.
Node AddPowerIndicator(Node parent);

}  // namespace Golf::App
