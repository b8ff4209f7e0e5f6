/*
 * Assembles the interface of a level and registers its parts with one UIManager. The hub is
 * created first, on the root; overlay, tutorials and windows are then built on their own layers
 * and stored in its fields.
 */
#include "app/templates/level/LevelInterface.h"

#include "app/templates/items/PowerUpTutorialTemplates.h"
#include "app/templates/level/LevelOverlay.h"
#include "app/templates/level/LevelWindows.h"
#include "app/templates/menu/MenuParts.h"
#include "app/templates/menu/TopBar.h"
#include "course/tutorial/TutorialStart.h"
#include "foundation/flow/GameFlow.h"
#include "ui/level/WindowAdditionalHits.h"
#include "ui/level/WindowGameReply.h"
#include "ui/level/WindowGift.h"
#include "ui/level/WindowLoseGame.h"
#include "ui/level/WindowNoCurrency.h"
#include "ui/level/WindowPlayLevel.h"
#include "ui/level/WindowPowerUpInfo.h"
#include "ui/level/WindowWinGame.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::App {

void AddLevelInterface() {
    const Interface ui = AddInterface("[UI] Level");
    auto& hub = ui.root.Add<UI::UIManager>();
    // The pause window is built first because the pause button in the overlay opens it.
    AddLevelOverlay(ui, hub, AddPauseWindow(ui.windows).Get<UI::WindowPopUp>());
    hub.panelTopMainMenu = AddTopBar(ui.front, ui.front, false);
    AddRateUsWindow(ui);

    // Tutorials are filed under the number of the level they belong to: one for the basic game,
    // then one for each entry of PowerUpTutorials.
    hub.tutorialsPrefabs.Add(Core::GameFlow::LEVEL_NUM_TUTORIAL, Resources::Get(TutorialStart::PREFAB_PATH));
    for (auto& [level, tutorial] : PowerUpTutorials()) hub.tutorialsPrefabs.Add(level, std::move(tutorial));

    hub.windowPlayLevel = AddPlayWindow(ui.windows);
    hub.windowGameReply = AddReplyWindow(ui.windows);
    hub.windowWin = AddWinWindow(ui.windows);
    hub.windowLose = AddLoseWindow(ui.windows);
    hub.windowAdditionalHits = AddAdditionalHitsWindow(ui.windows);
    hub.windowNoCurrency = AddNoCurrencyWindow(ui.windows);
    hub.windowGift = AddGiftWindow(ui.windows);
    hub.windowPowerUpInfo = AddPowerUpInfoWindow(ui.windows);
}

}  // namespace Golf::App
