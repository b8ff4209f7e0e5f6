#pragma once

#include "engine/ui/Button.h"
#include "ui/options/ConnectFlow.h"
#include "ui/windows/WindowSwitches.h"

namespace Golf::UI {

// The home scene's options: the switches, who the player is, the social connection and the links.
class WindowOptions final : public WindowSwitches {
public:
    Handle<ButtonToggle> buttonNotification;
    Handle<Button> buttonPlayerName;
    Handle<Button> buttonConnect;
    Handle<Button> buttonRateUs;
    Handle<Button> buttonSupport;
    Handle<Button> buttonAbout;
    Handle<Text> labelPlayerName;
    Handle<Text> labelPlayerID;
    Handle<ConnectFlow> connectFlow;

    void UpdateUI() override;
    // These two have no effect yet.
    void OnClickNotification(bool /*isOn*/) {}
    void OnClickPlayerName() {}
    void OnClickConnect();
    void OnClickRateUs();
    void OnClickSupport() { OnClickRateUs(); }
    void OnClickAbout();
    // A tap on the about button opens the web site; holding it opens the about window.
    void OnAboutPress();
    void OnAboutRelease();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShowAboutAfterHold();

    RoutineHandle aboutHold;
};

}  // namespace Golf::UI
