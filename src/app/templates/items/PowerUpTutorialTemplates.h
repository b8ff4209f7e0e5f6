#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// Each power-up's tutorial with the number of its level: the first one after the power-up is unlocked. That level's
// gift box should hold the power-up. A tutorial belongs below the level's overlay.
std::vector<std::pair<int, Template>> PowerUpTutorials();

}  // namespace Golf::App
