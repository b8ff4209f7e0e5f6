#pragma once

#include <string>
#include <vector>

#include "foundation/economy/CurrencyPrice.h"

namespace Golf {

enum class CurrencyType { Soft, Hard, Rechargeable };

// The authored side of one currency.
struct CurrencyData {
    CurrencyID id = CurrencyID::Coin;
    CurrencyType type = CurrencyType::Soft;
    std::string icon;  // a sprite name
    std::string fullName;
    std::string shortName;
    int startValue = 0;
    int maxValue = 0;    // energy only: the cap of a new record
    int regargeSec = 0;  // energy only: seconds for one unit
    JSON_FIELDS(id, type, icon, fullName, shortName, startValue, maxValue, regargeSec)

    // From data/currencies.json: one entry each for coins, stars and energy.
    static std::vector<CurrencyData> LoadAll();
};

}  // namespace Golf
