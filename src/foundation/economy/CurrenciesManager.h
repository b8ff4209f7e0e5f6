#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/economy/CurrencyEnergy.h"
#include "foundation/economy/RewardsData.h"
#include "foundation/singletons/Singleton.h"

namespace Golf {

// Checks prices, spends and grants. A price in a currency that the player does not hold cannot be paid, and a grant
// in one gives nothing.
class CurrenciesManager final : public Utilites::SingletonSelfCreator<CurrenciesManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/CurrenciesManager";

    std::vector<CurrencyData> currenciesDatabase = CurrencyData::LoadAll();
    RewardsData rewardsDatabase = RewardsData::Load();

    const std::map<CurrencyID, std::unique_ptr<Currency>>& currencies();
    // Null for a currency that is not held.
    Currency* Find(CurrencyID id);
    Currency& Coins() { return *currencies().at(CurrencyID::Coin); }
    Currency& Stars() { return *currencies().at(CurrencyID::Star); }
    CurrencyEnergy& Energy() { return static_cast<CurrencyEnergy&>(*currencies().at(CurrencyID::Energy)); }
    const std::map<RewardType, RewardData>& rewards() const { return rewardsDatabase.Rewards(); }

    Currencies GetStartCurrencies();

    bool CanBuy(CurrencyPrice price);
    bool TryBuy(CurrencyPrice price);
    // Also drops an icon from `startpoint` and reports the purchase.
    bool TryBuyAnimated(const std::string& productName, CurrencyPrice price, Vec3 startpoint);

    // Answers the new balance.
    int AddCurrency(CurrencyPrice reward);
    // Coins and energy are credited when their icon reaches its counter.
    void AddCurrencyAnimated(CurrencyPrice reward, Vec3 startpoint);
    void AddReward(Reward reward, bool animated = false, Vec3 point = Vec3(0));

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    void OnCurrencyValueChanged(Currency& currency);
    void OnNeedMore(Currency& currency);

    std::map<CurrencyID, std::unique_ptr<Currency>> held;
};

}  // namespace Golf
