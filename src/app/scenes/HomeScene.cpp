/*
 * Assembles the main menu on a layered interface: the sea and four screens at the back, the bars
 * and options above them, then the update window. The screen manager and the top bar made here are
 * also tied to the cloud record, so that a fresh copy reaches what is on show.
 */
#include "app/scenes/HomeScene.h"

#include "app/templates/map/MapGround.h"
#include "app/templates/map/QuestMap.h"
#include "app/templates/menu/MenuParts.h"
#include "app/templates/menu/TopBar.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/menu/ScreenManager.h"

namespace Golf::App {

void BuildHomeScene() {
    const Interface ui = AddInterface("[UI] Home");
    ui.back.Box(MapGround::SEA, 0, 0).Named("Sea").Stretch();

    const Node screens = ui.back.Layer("Screens");
    auto& manager = screens.Add<UI::ScreenManager>();
    AddQuestMapScreen(screens, ui);
    AddShopScreen(screens);
    AddBattleScreen(screens, ui);
    AddLeaderBoardScreen(screens);

    AddBottomBar(ui.overlay);
    UI::PanelTopMainMenu& topBar = AddTopBar(ui.overlay, ui.front, true);
    topBar.isVisible = true;
    KeepCountersAboveWheel(ui, topBar.gameObject());
    AddOptions(ui, topBar.gameObject()).Right(94, 4);
    AddUpdateWindow(ui);

    // A cloud copy can replace the record while the menus are showing.
    Services::GolfFirebase::FirebaseManager::instance().onPlayerData.Add(
        &manager, [&](bool isSuccess, const std::string&) {
            // A failed load leaves the shown values alone. On success the bar is redrawn even when
            // no screen is current.
            if (!isSuccess) return;
            topBar.UpdateUI();
            if (UI::ScreenBase* screen = manager.currentScreen()) screen->UpdateScreen();
        });
}

}  // namespace Golf::App
