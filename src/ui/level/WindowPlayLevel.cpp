/*
 * Presents a level with its best result, goal, price and quest, and starts it on request. Open
 * stores the level that UpdateUI and OnPressPlay read afterwards. A player who cannot pay is sent
 * to the window that sells energy.
 */
#include "ui/level/WindowPlayLevel.h"

#include "course/level/LevelController.h"
#include "engine/core/Log.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "ui/level/LevelTexts.h"
#include "ui/level/WindowNoCurrency.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {

void WindowPlayLevel::Open(const World::LevelData& level) {
    data = &level;
    OpenNext();
}

void WindowPlayLevel::UpdateUI() {
    Log::Info("[Window]PlayLevel - Complete={}", Log::Bool(data->questCompleted));
    panelStars->SetFill(data->fillBestPercent());
    textTitle->SetText(LevelTitle(data->levelNum));
    textGoal->SetText(fmt::format("{} {}", data->hitStart, Localization::Text("shop_hits")));
    textPrice->SetText(std::to_string(data->playPrice.Value));
    // Takes the stored completion as it is, unlike the lose window, which leaves out a quest done
    // in the current attempt.
    panelQuest->SetStatus(data->questCompleted);
}

void WindowPlayLevel::OnPressPlay() {
    if (!IsVisible) return;
    if (CurrenciesManager::instance().CanBuy(data->playPrice)) {
        World::LevelController::instance().StartPlayHide();
    } else {
        // This window is not closed here, so Play can be pressed again once the price is at hand.
        UIManager::instance().windowNoCurrency->Open(data->playPrice);
    }
}

}  // namespace Golf::UI
