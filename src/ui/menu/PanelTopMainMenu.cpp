/*
 * Shows the coins, the energy and the recharge countdown. Start writes the first values without
 * animation; later changes arrive through the events that OnEnable joins and OnDisable leaves. The
 * countdown has two sources, the energy currency and the timer itself, and both end in
 * EnergyTimerUpdate.
 */
#include "ui/menu/PanelTopMainMenu.h"

#include "foundation/economy/CurrenciesManager.h"
#include "foundation/timers/GameTimers.h"
#include "ui/menu/ScreenManager.h"

namespace Golf::UI {
namespace {

// Null when no timer is registered under the id, which SecondsToRecharge turns into 0.
Core::Timer* RechargeTimer() {
    constexpr std::string_view ID = CurrencyEnergy::ENERGY_TIMER_ID;
    return Core::GameTimers::isTimer(ID) ? Core::GameTimers::GetTimer(ID) : nullptr;
}

std::int64_t SecondsToRecharge() {
    const Core::Timer* timer = RechargeTimer();
    return timer ? timer->GetTimeLeft() : 0;
}

}  // namespace

void PanelTopMainMenu::Start() {
    panelCoins->SetValue(CurrenciesManager::instance().Coins());
    panelEnergy->SetValue(CurrenciesManager::instance().Energy());
    EnergyTimerUpdate(SecondsToRecharge());
}

void PanelTopMainMenu::OnEnable() {
    CurrenciesManager& currencies = CurrenciesManager::instance();
    currencies.Coins().OnValueChange.Add(this, &PanelTopMainMenu::CoinsUpdate);
    currencies.Energy().OnValueChange.Add(this, &PanelTopMainMenu::EnergyUpdate);
    currencies.Energy().OnTimerUpdate.Add(this, &PanelTopMainMenu::EnergyTimerUpdate);
    // There may be no timer yet to listen to; the currency's OnTimerUpdate, joined above, leads to
    // the same method.
    if (Core::Timer* timer = RechargeTimer()) timer->OnUpdate.Add(this, &PanelTopMainMenu::EnergyTimerUpdate);
}

void PanelTopMainMenu::OnDisable() {
    // The manager may be gone before this panel, as when a scene is torn down, so it is checked
    // before instance() is used.
    if (!CurrenciesManager::isExist()) return;
    CurrenciesManager& currencies = CurrenciesManager::instance();
    currencies.Coins().OnValueChange.RemoveAll(this);
    currencies.Energy().OnValueChange.RemoveAll(this);
    currencies.Energy().OnTimerUpdate.RemoveAll(this);
    if (Core::Timer* timer = RechargeTimer()) timer->OnUpdate.RemoveAll(this);
}

void PanelTopMainMenu::UpdateUI() {
    CoinsUpdate(CurrenciesManager::instance().Coins());
    EnergyUpdate(CurrenciesManager::instance().Energy());
}

void PanelTopMainMenu::EnergyUpdate(Currency& energy) {
    panelEnergy->SetValueAnimated(energy.Value());
    // A countdown that is cut short by a refill reports nothing more, and would stay on show.
    EnergyTimerUpdate(SecondsToRecharge());
}

void PanelTopMainMenu::EnergyTimerUpdate(std::int64_t sec) {
    // At 90 the label shows the formatted time with its suffix; at 0 or below the text is emptied
    // and the plate hidden with it.
    labelEnergyTimer->SetText(sec > 0 ? Core::GameTimers::SecondsToHHMMSS(static_cast<int>(sec)) + " (+1)" : "");
    plateEnergyTimer->SetActive(sec > 0);
}

void PanelTopMainMenu::OnClickCoins() {
    // Where no ScreenManager exists, a tap does nothing.
    if (ScreenManager::isExist()) ScreenManager::instance().SetScreen(ScreenID::shop);
}

void PanelTopMainMenu::OnClickEnergyPlus() {
    // The panel is not redrawn here; it hears of a change through OnValueChange.
    CurrenciesManager::instance().Energy().Add(1);
}

void PanelTopMainMenu::OnClickEnergyMinus() {
    CurrenciesManager::instance().Energy().TryBuy(1);
}

}  // namespace Golf::UI
