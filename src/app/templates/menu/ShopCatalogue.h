/*
 * Holds the shop's offers as read from JSON, each a UI::ShopItemData with the picture for its
 * card.
 */
#pragma once

#include <vector>

#include "engine/storage/JsonRecord.h"
#include "ui/shop/ShopItemData.h"

namespace Golf::App {

struct ShopOffer : UI::ShopItemData {
    std::string picture;

    // Names the inherited fields along with the new one.
    JSON_FIELDS(ID, text, desc, price, reward, isBestOffer, picture)
};

// What the shop sells, from data/shop.json.
struct ShopCatalogue {
    ShopOffer unlimited;
    std::vector<ShopOffer> coins;
    std::vector<ShopOffer> energy;

    JSON_FIELDS(unlimited, coins, energy)
};

}  // namespace Golf::App
