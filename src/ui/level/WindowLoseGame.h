#pragma once

#include "course/level/LevelData.h"
#include "ui/level/PanelQuest.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Reports a lost level. Its animation takes the play price, so that a retry costs nothing more.
class WindowLoseGame final : public WindowPopUp {
public:
    using WindowPopUp::Open;
    void Open(const World::LevelData& result);
    void OnOpen() override;
    void UpdateUI() override;
    void EnergyRemove();
    void OnPressRetry();

    const World::LevelData* data = nullptr;
    Handle<PanelQuest> panelQuest;
    Handle<Text> textTitle;
    Handle<RectTransform> rectBall;  // beside the ball, where the energy drops from
};

// On the lose window's animated part: passes the animation's moment of charge on to the window.
class PanelLose final : public Component {
public:
    void OnEnergyLose() { window->EnergyRemove(); }

    Handle<WindowLoseGame> window;
};

}  // namespace Golf::UI
