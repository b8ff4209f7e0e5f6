/*
 * Loads the authored currencies from JSON and throws JsonError unless they form the expected list.
 */
#include "foundation/economy/CurrencyData.h"

#include <algorithm>

#include "engine/storage/Assets.h"

namespace Golf {

std::vector<CurrencyData> CurrencyData::LoadAll() {
    std::vector<CurrencyData> list;
    Assets::ReadJson("data/currencies.json", [&](const Json& json) {
        FromJson(json, list);
        constexpr CurrencyID HELD[] = {CurrencyID::Coin, CurrencyID::Star, CurrencyID::Energy};
        if (!std::ranges::equal(list, HELD, {}, &CurrencyData::id)) {
            throw JsonError("id: expected Coin, Star and Energy, in this order");
        }
        // The order check above makes back() the energy entry. GetRechargedEnergy divides by its
        // period, so 0 must not pass.
        if (list.back().regargeSec <= 0) throw JsonError("regargeSec: energy needs a period above 0");
    });
    return list;
}

}  // namespace Golf
