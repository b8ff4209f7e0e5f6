#pragma once

namespace Golf::App {

// The overlay and the windows of the battle scene, with their hub.
void AddBattleInterface();

}  // namespace Golf::App
