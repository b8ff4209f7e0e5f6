/*
 * Charges the play price before an attempt is abandoned, and leaves only if it was paid. Open
 * chooses which of the two buttons is shown, and both handlers go through Charge.
 */
#include "ui/level/WindowGameReply.h"

#include "course/level/LevelController.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "ui/level/LevelExit.h"
#include "ui/level/WindowNoCurrency.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {
namespace {

CurrencyPrice PlayPrice() {
    // Read from the current level on each call, so the price shown and the price charged have one
    // source.
    return World::LevelController::instance().data().playPrice;
}

}  // namespace

void WindowGameReply::Open(bool isReply) {
    buttonReply->gameObject().SetActive(isReply);
    buttonExit->gameObject().SetActive(!isReply);
    panelPrice->SetPrice(PlayPrice());
    OpenAbove();
}

void WindowGameReply::OnClickReply() {
    if (Charge("level_reply")) LeaveForReplay();
}

void WindowGameReply::OnClickExit() {
    if (Charge("level_lose")) LeaveForMap();
}

// True means that the price has been taken; the callers leave the level on that result alone.
bool WindowGameReply::Charge(const std::string& productName) {
    if (Core::GameFlow::IsLoading()) return false;  // a second tap during the fade must not pay again
    if (CurrenciesManager::instance().TryBuyAnimated(productName, PlayPrice(), buttonReply->transform().position())) {
        return true;
    }
    // This window is not closed here, so the player can press again after getting what was
    // lacking.
    UIManager::instance().windowNoCurrency->Open(PlayPrice());
    return false;
}

}  // namespace Golf::UI
