/*
 * Offers more hits for coins or for a video, and otherwise ends the attempt as lost. Both offers
 * meet in PlayOn, which closes the window and hands the hits to LevelController. Open starts the
 * short lock that Lose checks, while freeHitsUsed outlasts a reopening until ReserHits clears it.
 */
#include "ui/level/WindowAdditionalHits.h"

#include "course/level/LevelController.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "services/analytics/Analytics.h"
#include "ui/currency/NoCoinsAlert.h"
#include "ui/level/LevelTexts.h"

namespace Golf::UI {
namespace {

// A tap that was meant for the course must not give the level away.
constexpr float GIVE_UP_LOCK_TIME = 1;

}  // namespace

void WindowAdditionalHits::Open(const World::LevelData& level) {
    // Only the address is kept, so the level data must outlive the window's use of it: both offers
    // read the level number from it later.
    data = &level;
    SetIsLoading(false);
    OpenSingle();
    StartCoroutine(LockGivingUp());
}

Routine WindowAdditionalHits::LockGivingUp() {
    isLockedLose = true;
    co_await Seconds(GIVE_UP_LOCK_TIME);
    isLockedLose = false;
}

void WindowAdditionalHits::UpdateUI() {
    textHits->SetText(GainText(HITS_AMOUNT, Localization::Text("shop_hits")));
    textFreeHits->SetText(GainText(HITS_FREE_AMOUNT, Localization::Text("shop_hits")));
    textPrice->SetText(std::to_string(price.Value));
    buttinBuy->SetInteractable(CanBuyMoreHits());
    buttinFree->SetInteractable(!freeHitsUsed);
}

bool WindowAdditionalHits::CanBuyMoreHits() const {
    return CurrenciesManager::instance().CanBuy(price);
}

void WindowAdditionalHits::OnPressBuy() {
    if (!canSell()) return;
    if (!CurrenciesManager::instance().TryBuyAnimated("level_continue_play", price,
                                                      textPrice->transform().position())) {
        // Nothing was paid, so the window stays open and the other choices remain.
        return ShowNoCoinsAlert();
    }
    PlayOn(HITS_AMOUNT);
    Services::Analytics::SendEvent("level_continue_for_coins", Services::Analytics::PARAM_LEVEL, data->levelNum);
}

void WindowAdditionalHits::OnPressFree() {
    if (!canSell()) return;
    WatchVideo([this] {
        if (!IsVisible) return;  // the player gave up while the video was loading
        // Set in the callback and not on the press, so that a press alone does not use up the free
        // offer.
        freeHitsUsed = true;
        PlayOn(HITS_FREE_AMOUNT);
        Services::Analytics::SendEvent("level_continue_for_ad", Services::Analytics::PARAM_LEVEL, data->levelNum);
    });
}

void WindowAdditionalHits::PlayOn(int additionalHits) {
    Close();
    World::LevelController::instance().PlayOn(additionalHits);
}

void WindowAdditionalHits::Lose() {
    // During the lock, or once the window is no longer visible, the press is ignored and the level
    // is not lost.
    if (isLockedLose || !IsVisible) return;
    Close();
    // The free offer is available again for the next attempt.
    ReserHits();
    World::LevelController::instance().LoseGame();
}

}  // namespace Golf::UI
