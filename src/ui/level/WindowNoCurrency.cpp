/*
 * Sells energy for coins or for a video to a player who could not pay a price. Open records what
 * was lacking, UpdateUI words the offer accordingly, and both handlers credit their energy through
 * AddCurrency, which also closes the window.
 */
#include "ui/level/WindowNoCurrency.h"

#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "ui/currency/NoCoinsAlert.h"
#include "ui/currency/PanelPrice.h"

namespace Golf::UI {
namespace {

std::string EnergyText(int amount) {
    return fmt::format("+{} {}", amount, Localization::Text("shop_energies"));
}

}  // namespace

void WindowNoCurrency::Open(CurrencyPrice needed) {
    currencyNeed = needed;
    SetIsLoading(false);
    OpenAbove();
}

void WindowNoCurrency::UpdateUI() {
    const bool needsEnergy = currencyNeed.id == CurrencyID::Energy;
    subTitle->SetText(Localization::Text(needsEnergy ? "game_no_energy_subtile" : "game_no_coins_subtile"));
    // The captions use the same constants as the handlers, so the amount promised is the amount
    // credited.
    textCurrency->SetText(EnergyText(ENERGY_AMOUNT));
    textFreeCurrency->SetText(EnergyText(ENERGY_FREE_AMOUNT));
    iconCurrency->sprite = CurrencyIcon(currencyNeed.id);
    textPrice->SetText(std::to_string(price.Value));
    buttonBuy->SetInteractable(CurrenciesManager::instance().CanBuy(price));
}

void WindowNoCurrency::OnPressBuy() {
    if (!canSell()) return;
    if (CurrenciesManager::instance().TryBuyAnimated("level_buy_energy", price, buttonBuy->transform().position())) {
        AddCurrency({CurrencyID::Energy, ENERGY_AMOUNT});
    } else {
        // The window closes on a failed purchase too, so the video offer goes away with it.
        ShowNoCoinsAlert();
        Close();
    }
}

void WindowNoCurrency::OnPressFree() {
    // The energy is credited by the callback, not by the press. The callback holds a bare pointer
    // to this window, which must still exist when it runs.
    if (canSell()) WatchVideo([this] { AddCurrency({CurrencyID::Energy, ENERGY_FREE_AMOUNT}); });
}

void WindowNoCurrency::AddCurrency(CurrencyPrice currency) {
    CurrenciesManager::instance().AddCurrency(currency);
    Close();
}

}  // namespace Golf::UI
