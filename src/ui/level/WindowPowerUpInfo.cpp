#include "ui/level/WindowPowerUpInfo.h"

#include "course/powerups/PowerUpsManager.h"
#include "engine/core/EnumName.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "ui/currency/NoCoinsAlert.h"

namespace Golf::UI {

using World::PowerUpsManager;

void WindowPowerUpInfo::OnEnable() {
    PowerUpsManager& manager = PowerUpsManager::instance();
    manager.OnCountChange.Add(this, &WindowPowerUpInfo::OnCountChange);
    manager.OnActivation.Add(this, &WindowPowerUpInfo::OnActivation);
}

void WindowPowerUpInfo::OnDisable() {
    if (!PowerUpsManager::isExist()) return;
    PowerUpsManager::instance().OnCountChange.RemoveAll(this);
    PowerUpsManager::instance().OnActivation.RemoveAll(this);
}

void WindowPowerUpInfo::Open(ButtonPowerUp& button) {
    if (IsVisible && powerUpButton == &button) return Close();
    if (IsVisible) powerUpButton->SetOnTop(false);
    powerUpButton = button;
    IsVisible ? UpdateUI() : OpenAbove();
}

void WindowPowerUpInfo::Close() {
    if (IsVisible) powerUpButton->SetOnTop(false);
    WindowPopUp::Close();
}

void WindowPowerUpInfo::UpdateUI() {
    const World::PowerUp& shown = powerUp();
    icon->sprite = shown.data.icon;
    textTitle->SetText(shown.Name());
    textInfo->SetText(shown.Decription());
    textUnlockLevel->SetText(Localization::Text("power_up_unlock", shown.UnlockLevel()));
    textBuyPrice->SetText(std::to_string(shown.Price().Value));

    const PowerUpsManager& manager = PowerUpsManager::instance();
    const bool isUsable = !shown.Locked() && !manager.IsPowerUpInUse() && manager.CanUsePowerUp(shown.ID());
    buttonUnlock->gameObject().SetActive(shown.Locked());
    buttonCantUse->gameObject().SetActive(!shown.Locked() && !isUsable);
    buttonUse->gameObject().SetActive(isUsable && shown.Count() > 0);
    buttonBuy->gameObject().SetActive(isUsable && shown.Count() <= 0);
    powerUpButton->SetOnTop(true);
}

void WindowPowerUpInfo::OnCountChange(PowerUpID id) {
    // While it fades out the window still listens, and a refresh would lift the button again. While a use waits
    // for its effect, the window has nothing new to say, and leaves Use shown as it closes after its own use.
    if (IsVisible && id == powerUp().ID() && !PowerUpsManager::instance().IsPowerUpInUse()) UpdateUI();
}

void WindowPowerUpInfo::OnActivation(PowerUpID /*id*/) {
    // Any power-up may be used again, and the effect that began may change what can be.
    if (IsVisible) UpdateUI();
}

void WindowPowerUpInfo::OnClickUse() {
    if (!IsVisible) return;
    // A refused use shows why, as the window would have shown it had it opened now.
    PowerUpsManager::instance().UsePowerUp(powerUp().ID()) ? Close() : UpdateUI();
}

void WindowPowerUpInfo::OnClickBuy() {
    const std::string product = fmt::format("power_up_{}", EnumName(powerUp().ID()));
    if (CurrenciesManager::instance().TryBuyAnimated(product, powerUp().Price(),
                                                     textBuyPrice->transform().position())) {
        PowerUpsManager::instance().AddPowerUp(powerUp().ID(), BUY_AMOUNT);
    } else {
        ShowNoCoinsAlert();
    }
}

}  // namespace Golf::UI
