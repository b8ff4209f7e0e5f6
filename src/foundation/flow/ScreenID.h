#pragma once

namespace Golf::UI {

// The screens of the main menu, from left to right.
enum class ScreenID { none, quest, shop, battle, leaderboard };

}  // namespace Golf::UI
