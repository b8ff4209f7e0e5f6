/*
 * Unsubscribes a component from the battle manager's notices in one call, whichever of them it had
 * joined.
 */
#include "ui/battle/BattleListener.h"

namespace Golf::UI {

void StopListeningToBattle(Component& listener) {
    // Asking first avoids reaching for a manager that is already gone.
    if (!Battle::BattleManager::isExist()) return;
    Battle::BattleManager& battle = Battle::BattleManager::instance();
    const auto leave = [&listener](auto&... notices) { (notices.RemoveAll(&listener), ...); };
    // A notice added to the manager has to be listed here too.
    leave(battle.OnConnected, battle.OnConnectedFail, battle.OnBattleFound, battle.OnBattleStillActive,
          battle.OnBattleRecconected, battle.OnBattleConnectFail, battle.OnPlayerJoin, battle.OnPlayerLeave,
          battle.OnOpponentFinished, battle.OnOpponentLeave, battle.OnShowEmoji);
}

}  // namespace Golf::UI
