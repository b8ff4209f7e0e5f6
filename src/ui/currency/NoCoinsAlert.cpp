/*
 * Opens the shared alert window with a localized title and message, so callers need only report
 * that a purchase failed.
 */
#include "ui/currency/NoCoinsAlert.h"

#include "engine/storage/Localization.h"
#include "ui/windows/WindowAlert.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

void ShowNoCoinsAlert() {
    WindowsManager::instance().windowAlert->Open(Localization::Text("game_no_money_title"),
                                                 Localization::Text("game_no_coins_subtile"), true, {});
}

}  // namespace Golf::UI
