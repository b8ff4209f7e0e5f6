/*
 * Reads and writes one balance in the player record; Add and TryBuy both end in SetValue, which
 * stores it before raising OnValueChange.
 */
#include "foundation/economy/Currency.h"

#include <algorithm>
#include <limits>

#include "foundation/progress/ProgressManager.h"

namespace Golf {

Currencies& Currency::Stored() {
    return ProgressManager::playerData().Currencies;
}

int Currency::Value() const {
    return Stored().*balance;
}

int Currency::SetValue(int value) {
    Stored().*balance = std::max(value, 0);
    OnValueChange(*this);
    return Value();
}

int Currency::Add(int amount) {
    // Summed in 64 bits, so 2147483647 + 1 stays at 2147483647 instead of overflowing.
    const std::int64_t sum = std::int64_t{Value()} + amount;
    return SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

bool Currency::TryBuy(int price) {
    if (!CanBuy(price)) {
        OnNeedMore(*this);
        return false;
    }
    Add(-price);
    return true;
}

}  // namespace Golf
