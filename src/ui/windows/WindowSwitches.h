#pragma once

#include "ui/widgets/ButtonSwitch.h"
#include "ui/widgets/ButtonToggle.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// A window with the player's switches for sound, music and power indicator. Each change is saved at once.
class WindowSwitches : public WindowPopUp {
public:
    void UpdateUI() override;

    void OnClickSound(bool isOn);
    void OnClickMusic(bool isOn);
    void OnClickPowerIndicator(int state);

    void OnEnable() override;
    void OnDisable() override;

    Handle<ButtonToggle> buttonSound;
    Handle<ButtonToggle> buttonMusic;
    Handle<ButtonSwitch> buttonPowerIndicator;
};

}  // namespace Golf::UI
