/*
 * Hands the manager's power-ups to the bar's buttons in order and redraws a button when its count
 * changes. Spare buttons stay without data, and power-ups beyond the last button are not shown.
 */
#include "ui/overlay/PanelPowerUps.h"

#include "course/powerups/PowerUpsManager.h"

namespace Golf::UI {

using World::PowerUpsManager;

void PanelPowerUps::OnEnable() {
    PowerUpsManager::instance().OnCountChange.Add(this, &PanelPowerUps::OnCountChange);
}

void PanelPowerUps::Start() {
    auto button = powerUps.begin();
    // Taken by reference because each button keeps the address of its power-up.
    for (World::PowerUp& powerUp : PowerUpsManager::instance().powerUps()) {
        if (button == powerUps.end()) break;
        (*button++)->SetData(powerUp);
    }
}

void PanelPowerUps::OnDisable() {
    if (PowerUpsManager::isExist()) PowerUpsManager::instance().OnCountChange.RemoveAll(this);
}

ButtonPowerUp* PanelPowerUps::PowerUp(PowerUpID id) const {
    for (ButtonPowerUp* button : powerUps) {
        // A spare button has no data, so that is tested before the id.
        if (button->Data() && button->Data()->ID() == id) return button;
    }
    return nullptr;
}

void PanelPowerUps::UpdateUI() {
    for (ButtonPowerUp* button : powerUps) button->UpdateUI();
}

void PanelPowerUps::OnCountChange(PowerUpID id) {
    // The changed power-up may have no button in this bar.
    if (ButtonPowerUp* button = PowerUp(id)) button->UpdateUI();
}

}  // namespace Golf::UI
