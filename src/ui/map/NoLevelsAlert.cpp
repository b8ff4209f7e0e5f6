/*
 * Looks up one localised message and opens the alert window with it, passing it for both text
 * arguments.
 */
#include "ui/map/NoLevelsAlert.h"

#include "engine/storage/Localization.h"
#include "ui/windows/WindowAlert.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

void ShowNoLevelsAlert() {
    const std::string text = Localization::Text("error_no_levels");
    WindowsManager::instance().windowAlert->Open(text, text, true, {});
}

}  // namespace Golf::UI
