#pragma once

namespace Golf::UI {

// The ways out of a quest level that its windows share. Each asks for the load, then announces OnNextLevel.
void LeaveForMap();
void LeaveForReplay();
void LeaveForNextLevel();

}  // namespace Golf::UI
