#pragma once

#include <string>

#include "foundation/economy/CurrencyPrice.h"
#include "foundation/record/PowerUpSave.h"

namespace Golf::World {

// An entry of the power-up catalogue, assets/data/power_ups.json.
struct PowerUpData {
    PowerUpID id{};
    std::string titleName;  // terms
    std::string decription;
    std::string icon;  // sprite names
    std::string iconInactive;
    CurrencyPrice price;  // of one pack
    int unlockLevel = 0;

    JSON_FIELDS(id, titleName, decription, icon, iconInactive, price, unlockLevel)
};

}  // namespace Golf::World
