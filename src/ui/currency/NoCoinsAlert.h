#pragma once

namespace Golf::UI {

// Tells the player, in the scene's alert window, that the coins do not suffice.
void ShowNoCoinsAlert();

}  // namespace Golf::UI
