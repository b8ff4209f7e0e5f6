#include "ui/level/WindowPause.h"

#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/level/WindowGameReply.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {

void WindowPause::OnEnable() {
    buttonSound->OnClick.Add(this, &WindowPause::OnClickSound);
    buttonMusic->OnClick.Add(this, &WindowPause::OnClickMusic);
    buttonPowerIndicator->OnClick.Add(this, &WindowPause::OnClickPowerIndicator);
}

void WindowPause::OnDisable() {
    if (buttonSound) buttonSound->OnClick.RemoveAll(this);
    if (buttonMusic) buttonMusic->OnClick.RemoveAll(this);
    if (buttonPowerIndicator) buttonPowerIndicator->OnClick.RemoveAll(this);
}

void WindowPause::UpdateUI() {
    const Settings& settings = ProgressManager::playerData().Settings;
    buttonSound->SetIsChecked(!settings.SoundsOff);
    buttonMusic->SetIsChecked(!settings.MusicOff);
    buttonPowerIndicator->SetState(settings.PowerIndicator);
}

void WindowPause::OnClickSound(bool isOn) {
    ProgressManager::playerData().Settings.SoundsOff = !isOn;
    ProgressManager::SaveSettings();
    SoundsAndMusicHolder::instance().MuteSound(!isOn);
    if (isOn) SoundsAndMusicHolder::instance().PlaySound(SoundIds::buttonClick);
}

void WindowPause::OnClickMusic(bool isOn) {
    ProgressManager::playerData().Settings.MusicOff = !isOn;
    ProgressManager::SaveSettings();
    SoundsAndMusicHolder::instance().MuteMusic(!isOn);
}

void WindowPause::OnClickPowerIndicator(int state) {
    ProgressManager::playerData().Settings.PowerIndicator = state;
    ProgressManager::SaveSettings();
}

void WindowPause::OnClickReplay() {
    Close();
    UIManager::instance().windowGameReply->Open(true);
}

void WindowPause::OnClickMap() {
    Close();
    UIManager::instance().windowGameReply->Open(false);
}

void WindowPause::OnClickArenas() {
    Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, true);
}

}  // namespace Golf::UI
