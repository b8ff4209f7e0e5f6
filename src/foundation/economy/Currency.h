#pragma once

#include "engine/core/Event.h"
#include "foundation/economy/CurrencyData.h"
#include "foundation/record/Currencies.h"

namespace Golf {

// One balance. It lives in the player record and is read anew each time, so a cloud merge shows at once.
class Currency {
public:
    Currency(const Currency&) = delete;
    virtual ~Currency() = default;

    const CurrencyData data;
    Event<Currency&> OnValueChange;
    Event<Currency&> OnNeedMore;  // a purchase failed

    CurrencyID Id() const { return data.id; }
    CurrencyType Type() const { return data.type; }
    int StartValue() const { return data.startValue; }
    int MaxValue() const { return data.maxValue; }
    int RechargeSec() const { return data.regargeSec; }
    const std::string& FullName() const { return data.fullName; }
    const std::string& Icon() const { return data.icon; }

    virtual int Value() const;
    // Both answer the new value, which is never below 0.
    virtual int SetValue(int value);
    virtual int Add(int amount);

    bool CanBuy(int price) const { return Value() >= price; }
    bool TryBuy(int price);

protected:
    Currency(CurrencyData data, int Currencies::*balance) : data(std::move(data)), balance(balance) {}

    static Currencies& Stored();

private:
    int Currencies::*balance;
};

class CurrencyCoin final : public Currency {
public:
    explicit CurrencyCoin(CurrencyData data) : Currency(std::move(data), &Currencies::Coins) {}
};

class CurrencyStar final : public Currency {
public:
    explicit CurrencyStar(CurrencyData data) : Currency(std::move(data), &Currencies::Stars) {}
};

}  // namespace Golf
