#pragma once

#include "app/templates/kit/Node.h"
#include "ui/menu/PanelTopMainMenu.h"

namespace Golf::App {

// The coins and energy bar along the top of `parent`, hidden until it is shown. With `leadsToShop` each counter has
// a plus button; without, the two are centred. Rewards fly to them within `flightLayer`.
UI::PanelTopMainMenu& AddTopBar(Node parent, Node flightLayer, bool leadsToShop);

}  // namespace Golf::App
