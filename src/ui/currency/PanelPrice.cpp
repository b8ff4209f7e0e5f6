/*
 * Puts a price on screen as its amount and the sprite looked up for its currency.
 */
#include "ui/currency/PanelPrice.h"

#include "foundation/economy/CurrenciesManager.h"

namespace Golf::UI {

void PanelPrice::SetPrice(CurrencyPrice newPrice) {
    price = newPrice;
    UpdateUI();
}

void PanelPrice::UpdateUI() {
    textValue->SetText(std::to_string(price.Value));
    iconCurrency->sprite = CurrencyIcon(price.id);
}

Sprite CurrencyIcon(CurrencyID id) {
    const Currency* currency = CurrenciesManager::instance().Find(id);
    // A null result gives an empty sprite, so the icon of an earlier price does not stay.
    return currency ? Sprite(currency->Icon()) : Sprite();
}

}  // namespace Golf::UI
