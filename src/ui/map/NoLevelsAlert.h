#pragma once

namespace Golf::UI {

// Tells the player, in the scene's alert window, that there is no level beyond the last one yet.
void ShowNoLevelsAlert();

}  // namespace Golf::UI
