#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/economy/CurrencyPrice.h"

namespace Golf::UI {

// An amount beside its currency's icon.
class PanelPrice final : public Component {
public:
    void SetPrice(CurrencyPrice newPrice);
    void UpdateUI();

    CurrencyPrice price;
    Handle<Text> textValue;
    Handle<Image> iconCurrency;
};

// Empty for a currency that the player cannot hold.
Sprite CurrencyIcon(CurrencyID id);

}  // namespace Golf::UI
