#include "app/templates/level/LevelInterface.h"

#include "app/templates/level/LevelOverlay.h"
#include "app/templates/level/LevelWindows.h"
#include "app/templates/widgets/FlyingCurrency.h"
#include "ui/level/WindowAdditionalHits.h"
#include "ui/level/WindowGameReply.h"
#include "ui/level/WindowGift.h"
#include "ui/level/WindowLoseGame.h"
#include "ui/level/WindowNoCurrency.h"
#include "ui/level/WindowPlayLevel.h"
#include "ui/level/WindowPowerUpInfo.h"
#include "ui/level/WindowWinGame.h"

namespace Golf::App {

UI::UIManager& AddLevelInterface() {
    const Interface ui = AddInterface("[UI] Level");
    auto& hub = ui.root.Add<UI::UIManager>();
    AddLevelOverlay(ui, hub, AddPauseWindow(ui.windows).Get<UI::WindowPopUp>());
    hub.windowPlayLevel = AddPlayWindow(ui.windows);
    hub.windowGameReply = AddReplyWindow(ui.windows);
    hub.windowWin = AddWinWindow(ui.windows);
    hub.windowLose = AddLoseWindow(ui.windows);
    hub.windowAdditionalHits = AddAdditionalHitsWindow(ui.windows);
    hub.windowNoCurrency = AddNoCurrencyWindow(ui.windows);
    hub.windowGift = AddGiftWindow(ui.windows);
    hub.windowPowerUpInfo = AddPowerUpInfoWindow(ui.windows);
    return hub;
}

}  // namespace Golf::App
