#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// The player holds the first three; the others label prices that a window settles itself.
enum class CurrencyID { Coin, Star, Energy, Advertisement, RealMoney = 98, Other = 99 };

// Every price, and every amount granted.
struct CurrencyPrice {
    CurrencyID id = CurrencyID::Coin;
    int Value = 0;
    JSON_FIELDS(id, Value)

    bool operator==(const CurrencyPrice&) const = default;
};

}  // namespace Golf
