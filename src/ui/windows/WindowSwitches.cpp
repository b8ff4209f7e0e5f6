/*
 * Connects three buttons to the player's settings. UpdateUI copies the settings to the buttons
 * each time the window is shown, and a click goes the other way: into the settings, to the save
 * and, for sound and music, to the mute.
 */
#include "ui/windows/WindowSwitches.h"

#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::UI {

void WindowSwitches::OnEnable() {
    buttonSound->OnClick.Add(this, &WindowSwitches::OnClickSound);
    buttonMusic->OnClick.Add(this, &WindowSwitches::OnClickMusic);
    buttonPowerIndicator->OnClick.Add(this, &WindowSwitches::OnClickPowerIndicator);
}

void WindowSwitches::OnDisable() {
    // The buttons may already be gone when the window is torn down, hence the checks that OnEnable
    // does without.
    if (buttonSound) buttonSound->OnClick.RemoveAll(this);
    if (buttonMusic) buttonMusic->OnClick.RemoveAll(this);
    if (buttonPowerIndicator) buttonPowerIndicator->OnClick.RemoveAll(this);
}

void WindowSwitches::UpdateUI() {
    const Settings& settings = ProgressManager::playerData().Settings;
    // The settings store "off" and the toggles show "on", so the value is turned round here and in
    // the click handlers. Setting a button raises no OnClick, so nothing is saved.
    buttonSound->SetIsChecked(!settings.SoundsOff);
    buttonMusic->SetIsChecked(!settings.MusicOff);
    buttonPowerIndicator->SetState(settings.PowerIndicator);
}

void WindowSwitches::OnClickSound(bool isOn) {
    ProgressManager::playerData().Settings.SoundsOff = !isOn;
    ProgressManager::SaveSettings();
    SoundsAndMusicHolder::instance().MuteSound(!isOn);
    // After the unmuting, or the click that turns sound on would be silent itself.
    if (isOn) SoundsAndMusicHolder::instance().PlaySound(SoundIds::buttonClick);
}

void WindowSwitches::OnClickMusic(bool isOn) {
    ProgressManager::playerData().Settings.MusicOff = !isOn;
    ProgressManager::SaveSettings();
    SoundsAndMusicHolder::instance().MuteMusic(!isOn);
}

void WindowSwitches::OnClickPowerIndicator(int state) {
    ProgressManager::playerData().Settings.PowerIndicator = state;
    ProgressManager::SaveSettings();
}

}  // namespace Golf::UI
