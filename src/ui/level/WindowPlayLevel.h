#pragma once

#include "course/level/LevelData.h"
#include "engine/ui/Text.h"
#include "ui/gauges/PanelStars.h"
#include "ui/level/PanelQuest.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Introduces a level and starts it. The play price must be at hand, but only a loss or a way out charges it.
class WindowPlayLevel final : public WindowPopUp {
public:
    using WindowPopUp::Open;
    void Open(const World::LevelData& level);
    void UpdateUI() override;
    void OnPressPlay();

    const World::LevelData* data = nullptr;
    Handle<PanelStars> panelStars;
    Handle<PanelQuest> panelQuest;
    Handle<Text> textTitle;
    Handle<Text> textGoal;
    Handle<Text> textPrice;
};

}  // namespace Golf::UI
