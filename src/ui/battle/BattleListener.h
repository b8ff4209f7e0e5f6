#pragma once

#include "battle/match/BattleManager.h"

namespace Golf::UI {

// Takes `listener` off every notice of the battle manager, if there is one.
void StopListeningToBattle(Component& listener);

}  // namespace Golf::UI
