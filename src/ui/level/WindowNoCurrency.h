#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/economy/CurrencyPrice.h"
#include "ui/ads/WindowVideoOffer.h"

namespace Golf::UI {

// Opens when a level's price cannot be paid, and sells energy for coins or for a video.
class WindowNoCurrency final : public WindowVideoOffer {
public:
    static constexpr int ENERGY_AMOUNT = 5;
    static constexpr int ENERGY_FREE_AMOUNT = 1;

    using WindowPopUp::Open;
    void Open(CurrencyPrice needed);
    void UpdateUI() override;

    void OnPressBuy();
    void OnPressFree();
    // Credits at once and closes.
    void AddCurrency(CurrencyPrice currency);

    CurrencyPrice currencyNeed;  // chooses only the subtitle and the icon
    CurrencyPrice price;         // of ENERGY_AMOUNT energy
    Handle<Text> subTitle;
    Handle<Text> textCurrency;
    Handle<Text> textPrice;
    Handle<Text> textFreeCurrency;
    Handle<Image> iconCurrency;
    Handle<Button> buttonBuy;
};

}  // namespace Golf::UI
