/*
 * Keeps energy as a stored balance that refills with time, and lays the unlimited state over it.
 * SetValue starts the countdown below the cap and stops it otherwise; a completed countdown goes
 * through RechargeValue back into SetValue. The start of the running period is kept in the player
 * record, which lets CheckIsRecharge count the periods that passed between runs.
 */
#include "foundation/economy/CurrencyEnergy.h"

#include <algorithm>

#include "foundation/progress/ProgressManager.h"
#include "foundation/timers/GameTimers.h"

namespace Golf {

using Core::GameTimers;

int CurrencyEnergy::Value() const {
    return isUnlimEnabled() ? ENERGY_CUP : Currency::Value();
}

int CurrencyEnergy::SetValue(int value) {
    if (value < UserMaxValue()) {
        StartRechargeTimer();
    } else {
        StopRechargeTimer();
    }
    return Currency::SetValue(value);
}

int CurrencyEnergy::Add(int amount) {
    // A grant of 999 or more is not added: it fills the stored balance to the cap. While
    // unlimited, smaller grants and purchases leave that balance untouched.
    if (amount >= ENERGY_CUP) EnableUnlimitEnergy();
    return isUnlimEnabled() ? ENERGY_CUP : Currency::Add(amount);
}

bool CurrencyEnergy::isUnlimEnabled() const {
    if (!isUnlimited) {
        const std::int64_t earliestStart = GameTimers::GetNowTimestampSeconds() - ENERGY_UNLIM_DURATION;
        isUnlimited = ProgressManager::playerData().IsVIP() || Stored().EnergyUnlimTime >= earliestStart;
    }
    return *isUnlimited;
}

void CurrencyEnergy::EnableUnlimitEnergy() {
    // Set before SetValue, so that listeners of OnValueChange already read 999.
    isUnlimited = true;
    Stored().EnergyUnlimTime = GameTimers::GetNowTimestampSeconds();
    SetValue(UserMaxValue());
}

int CurrencyEnergy::GetRechargedEnergy() const {
    if (LastTimeUsed() <= 0) return 0;
    const std::int64_t elapsed = GameTimers::GetNowTimestampSeconds() - LastTimeUsed();
    // Only whole periods count: at 600 seconds each, 1500 seconds give 2. A clock that was set
    // back gives 0.
    return static_cast<int>(std::max<std::int64_t>(elapsed, 0) / RechargeSec());
}

int CurrencyEnergy::RechargeValue(int amount) {
    if (Value() >= UserMaxValue()) {
        SetLastTimeUsed(0);
        return Value();
    }
    const int recharged = std::min(Value() + amount, UserMaxValue());
    // The part of a period that has already run carries over.
    SetLastTimeUsed(recharged < UserMaxValue() ? LastTimeUsed() + std::int64_t{amount} * RechargeSec() : 0);
    // Must follow the new start time, from which StartRechargeTimer builds the countdown.
    return SetValue(recharged);
}

void CurrencyEnergy::StartRechargeTimer() {
    // A running countdown is kept, so spending more does not restart the period.
    if (GameTimers::isTimer(ENERGY_TIMER_ID)) return;
    if (LastTimeUsed() == 0) SetLastTimeUsed(GameTimers::GetNowTimestampSeconds());
    GameTimers::AddNewTimer(
        ENERGY_TIMER_ID, LastTimeUsed(), LastTimeUsed() + RechargeSec(), [this](Core::Timer&) { OnTimerCompleted(); },
        OnTimerUpdate);
}

void CurrencyEnergy::StopRechargeTimer() {
    if (GameTimers::isTimer(ENERGY_TIMER_ID)) GameTimers::GetTimer(ENERGY_TIMER_ID)->Stop();
}

}  // namespace Golf
