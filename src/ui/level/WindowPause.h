#pragma once

#include "ui/widgets/ButtonSwitch.h"
#include "ui/widgets/ButtonToggle.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// The switches for sound, music and power indicator, and the ways out of a level in play.
class WindowPause final : public WindowPopUp {
public:
    void UpdateUI() override;

    void OnClickReplay();
    void OnClickMap();
    void OnClickArenas();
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
