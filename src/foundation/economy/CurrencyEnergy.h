#pragma once

#include <optional>
#include <string_view>

#include "foundation/economy/Currency.h"

namespace Golf {

// Energy recharges by one unit a period up to the record's cap, and can be unlimited for a while.
class CurrencyEnergy final : public Currency {
public:
    static constexpr std::string_view ENERGY_TIMER_ID = "EnergyRecharge";
    // What energy reads while unlimited, and the smallest grant that makes it so.
    static constexpr int ENERGY_CUP = 999;
    static constexpr int ENERGY_UNLIM_DURATION = 3 * 24 * 60 * 60;  // seconds

    explicit CurrencyEnergy(CurrencyData data) : Currency(std::move(data), &Currencies::Energy) {}

    // The seconds left to the next unit. A listener hears only the countdowns armed after it was added.
    Event<std::int64_t> OnTimerUpdate;

    int Value() const override;
    int SetValue(int value) override;
    int Add(int amount) override;

    int UserMaxValue() const { return Stored().EnergyMax; }
    void SetUserMaxValue(int cap) { Stored().EnergyMax = cap; }
    std::int64_t LastTimeUsed() const { return Stored().EnergyTimeUsed; }
    void SetLastTimeUsed(std::int64_t time) { Stored().EnergyTimeUsed = time; }

    // Decided once a run, so that the period never runs out in the middle of play.
    bool isUnlimEnabled() const;
    void EnableUnlimitEnergy();

    // Catches up on the periods that passed while the game was closed; answers the energy.
    int CheckIsRecharge() { return RechargeValue(GetRechargedEnergy()); }
    int GetRechargedEnergy() const;
    int RechargeValue(int amount);
    void StartRechargeTimer();
    void StopRechargeTimer();

private:
    void OnTimerCompleted() { RechargeValue(1); }

    mutable std::optional<bool> isUnlimited;
};

}  // namespace Golf
