#pragma once

#include <string>

#include "foundation/economy/CurrencyPrice.h"

namespace Golf::UI {

struct ShopItemData {
    std::string ID;
    std::string text;     // a name for whoever reads the data
    std::string desc;     // a term
    CurrencyPrice price;  // in Advertisement: one rewarded video
    CurrencyPrice reward;
    bool isBestOffer = false;

    bool isForVideo() const { return price.id == CurrencyID::Advertisement; }
};

}  // namespace Golf::UI
