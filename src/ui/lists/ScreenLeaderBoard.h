#pragma once

#include "ui/lists/PanelTabs.h"
#include "ui/menu/ScreenBase.h"

namespace Golf::UI {

// The screen with the achievements and the leaderboard, each on a tab.
class ScreenLeaderBoard final : public ScreenBase {
public:
    ScreenLeaderBoard() : ScreenBase(ScreenID::leaderboard) {}

    Handle<PanelTabs> panelTabs;

    bool IsActiveAchievements() const { return panelTabs->activeTab().type == PanelTabsType::achievements; }
    bool IsActiveLeaderBoard() const { return panelTabs->activeTab().type == PanelTabsType::leaderboard; }

    void UpdateScreen() override { panelTabs->activeTab().ShowContent(); }
};

}  // namespace Golf::UI
