#pragma once

#include "app/templates/kit/Frames.h"

namespace Golf::App {

// The windows around a battle. Each builder answers the window's node, which turns into a Handle of the window.

Node AddBattleSearchWindow(Node windows);
Node AddBattleResultWindow(Node windows);

// For a match that is decided by score.
Node AddStartMultiPlayerWindow(Node windows);
Node AddWinMultiPlayerWindow(Node windows);

}  // namespace Golf::App
