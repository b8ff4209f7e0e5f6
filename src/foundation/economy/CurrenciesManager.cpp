/*
 * Owns the currencies and routes prices and rewards to them by id. They are created on first
 * access, with listeners that save the money on each change. Payments go through TryBuy(); grants
 * go through AddCurrency(), or through an icon flight that credits later. Spending reports come
 * only from TryBuyAnimated().
 */
#include "foundation/economy/CurrenciesManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Wire.h"
#include "foundation/economy/CurrencyFlights.h"
#include "foundation/economy/CurrencyReports.h"
#include "foundation/economy/PowerUpStock.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf {
namespace {

constexpr Vec3 SPENT_ICON_FALL{0, -2, 0};

// An id other than Energy and Star becomes a CurrencyCoin.
std::unique_ptr<Currency> MakeCurrency(const CurrencyData& data) {
    if (data.id == CurrencyID::Energy) return std::make_unique<CurrencyEnergy>(data);
    if (data.id == CurrencyID::Star) return std::make_unique<CurrencyStar>(data);
    return std::make_unique<CurrencyCoin>(data);
}

// Null for a currency without an icon, and in a scene without counters.
CurrencyFlights* FlightsFor(CurrencyID id) {
    return id == CurrencyID::Coin || id == CurrencyID::Energy ? FindComponent<CurrencyFlights>() : nullptr;
}

}  // namespace

const std::map<CurrencyID, std::unique_ptr<Currency>>& CurrenciesManager::currencies() {
    if (held.empty()) {
        for (const CurrencyData& data : currenciesDatabase) {
            held[data.id] = MakeCurrency(data);
            // First in the list, so that the record is marked for saving before any panel hears of a change.
            held[data.id]->OnValueChange.Add(this, &CurrenciesManager::OnCurrencyValueChanged);
            held[data.id]->OnNeedMore.Add(this, &CurrenciesManager::OnNeedMore);
        }
    }
    return held;
}

// currencies() fills the map on first use, so it has to run before held is read.
Currency* CurrenciesManager::Find(CurrencyID id) {
    return currencies().contains(id) ? held.at(id).get() : nullptr;
}

// Needs Coin, Star and Energy in the database, since the accessors throw for a missing one.
Currencies CurrenciesManager::GetStartCurrencies() {
    return {.Coins = Coins().StartValue(),
            .Stars = Stars().StartValue(),
            .Energy = Energy().StartValue(),
            .EnergyMax = Energy().MaxValue()};
}

bool CurrenciesManager::CanBuy(CurrencyPrice price) {
    const Currency* currency = Find(price.id);
    return currency && currency->CanBuy(price.Value);
}

bool CurrenciesManager::TryBuy(CurrencyPrice price) {
    Currency* currency = Find(price.id);
    return currency && currency->TryBuy(price.Value);
}

bool CurrenciesManager::TryBuyAnimated(const std::string& productName, CurrencyPrice price, Vec3 startpoint) {
    // Payment comes first, so a refused purchase shows no icon and sends no report.
    if (!TryBuy(price)) return false;
    if (CurrencyFlights* flights = FlightsFor(price.id)) {
        flights->GenerateCurrency({price.id, -price.Value}, startpoint, startpoint + SPENT_ICON_FALL, true);
    }
    if (CurrencyReports* reports = Wire<CurrencyReports>::Find()) {
        reports->ReportSpend(productName, EnumName(price.id), static_cast<float>(price.Value));
    }
    return true;
}

int CurrenciesManager::AddCurrency(CurrencyPrice reward) {
    Currency* currency = Find(reward.id);
    // A currency that is not held answers 0 and is not reported as earned.
    if (!currency) return 0;
    const int balance = currency->Add(reward.Value);
    if (CurrencyReports* reports = Wire<CurrencyReports>::Find()) {
        reports->ReportEarn(EnumName(reward.id), static_cast<float>(reward.Value));
    }
    return balance;
}

void CurrenciesManager::AddCurrencyAnimated(CurrencyPrice reward, Vec3 startpoint) {
    CurrencyFlights* flights = FlightsFor(reward.id);
    // Without flights nothing would arrive to credit the reward, so it is added at once and
    // without the sound. Stars take this path always.
    if (!flights) {
        AddCurrency(reward);
        return;
    }
    // The balance is not raised here, so code that reads it straight after this call must not
    // count on the reward.
    flights->GenerateCurrency(reward, startpoint);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::rewardAdded);
}

void CurrenciesManager::AddReward(Reward reward, bool animated, Vec3 point) {
    const auto grant = [&](CurrencyID id) {
        if (animated) {
            AddCurrencyAnimated({id, reward.Value}, point);
        } else {
            AddCurrency({id, reward.Value});
        }
    };
    // Power-ups go into stock at once; `animated` and `point` matter only for coins and energy.
    const auto stock = [&](PowerUpID id) { Wire<PowerUpStock>::Get().AddPowerUp(id, reward.Value); };

    switch (reward.Type) {
        case RewardType::Coins: return grant(CurrencyID::Coin);
        case RewardType::Energy: return grant(CurrencyID::Energy);
        case RewardType::PowerUpStepBack: return stock(PowerUpID::step_back);
        case RewardType::PowerUpMagnet: return stock(PowerUpID::coins_magnet);
        case RewardType::PowerUpShield: return stock(PowerUpID::shield);
        case RewardType::PowerUpLaser: return stock(PowerUpID::laser_shot);
        // These two name no concrete content, so they grant nothing here.
        case RewardType::Random:
        case RewardType::GiftSmall: return;
    }
}

void CurrenciesManager::OnNeedMore(Currency&) {
    // The window that asked for the purchase tells the player what is missing.
}

// Runs for spending and earning alike, so callers need not save the money themselves.
void CurrenciesManager::OnCurrencyValueChanged(Currency&) {
    ProgressManager::SaveMoney();
}

}  // namespace Golf
