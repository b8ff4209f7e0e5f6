#pragma once

#include "engine/core/Math.h"
#include "foundation/economy/CurrencyPrice.h"

namespace Golf {

// The flying coin and energy icons, provided by a component of the scene's interface. An amount above 0 is credited
// through CurrenciesManager::AddCurrency when its icon arrives.
class CurrencyFlights {
public:
    virtual ~CurrencyFlights() = default;

    // Flies to the currency's counter.
    virtual void GenerateCurrency(CurrencyPrice reward, Vec3 start) = 0;
    virtual void GenerateCurrency(CurrencyPrice reward, Vec3 start, Vec3 end, bool isFade) = 0;
    // Lets every icon in the air arrive now.
    virtual void CompleteFlights() = 0;
};

}  // namespace Golf
