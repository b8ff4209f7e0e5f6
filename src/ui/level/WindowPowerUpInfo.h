#pragma once

#include "engine/ui/Button.h"
#include "ui/overlay/ButtonPowerUp.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Explains the power-up of a pressed button, and lets the player use it or buy more.
class WindowPowerUpInfo final : public WindowPopUp {
public:
    static constexpr int BUY_AMOUNT = 3;

    using WindowPopUp::Open;
    // The button already shown closes the window; another takes its place.
    void Open(ButtonPowerUp& button);
    void Close() override;
    void UpdateUI() override;

    void OnClickUse();
    void OnClickBuy();
    void OnCountChange(PowerUpID id);
    void OnActivation(PowerUpID id);

    World::PowerUp& powerUp() const { return *powerUpButton->Data(); }

    void OnEnable() override;
    void OnDisable() override;

    Handle<ButtonPowerUp> powerUpButton;
    Handle<Image> icon;
    Handle<Text> textTitle;
    Handle<Text> textInfo;
    Handle<Text> textUnlockLevel;
    Handle<Text> textBuyPrice;
    // Exactly one of these is shown.
    Handle<Button> buttonUse;
    Handle<Button> buttonBuy;
    Handle<Button> buttonUnlock;
    Handle<Button> buttonCantUse;
};

}  // namespace Golf::UI
