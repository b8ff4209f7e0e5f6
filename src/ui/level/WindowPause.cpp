/*
 * Leads from the pause window to a paid confirmation for a replay or the map, or straight to the
 * battle screen.
 */
#include "ui/level/WindowPause.h"

#include "battle/match/BattleManager.h"
#include "foundation/flow/GameFlow.h"
#include "ui/level/WindowGameReply.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {

void WindowPause::OnClickReplay() {
    Close();
    UIManager::instance().windowGameReply->Open(true);
}

void WindowPause::OnClickMap() {
    Close();
    UIManager::instance().windowGameReply->Open(false);
}

void WindowPause::OnClickArenas() {
    // A running match is ended before the menu load is requested; outside battle mode this step is
    // skipped.
    if (Core::GameFlow::IsPlayingBattleMode()) Battle::BattleManager::instance().EndMatch();
    Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, true);
}

}  // namespace Golf::UI
