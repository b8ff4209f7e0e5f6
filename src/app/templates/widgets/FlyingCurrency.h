#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// The scene's UI::Generator, whose icons fly within `layer` to those two objects.
void AddCurrencyGenerator(Node layer, GameObject& targetCoins, GameObject& targetEnergy);

}  // namespace Golf::App
