#pragma once

#include "ui/lists/AchievementUI.h"
#include "ui/lists/PanelList.h"

namespace Golf::UI {

// A row for each achievement, made when the list is first shown. The row template carries an AchievementUI.
class PanelAchievements final : public PanelList {
public:
    std::vector<Handle<AchievementUI>> listAchievements;

    void UpdateUI() override;

private:
    void Init();
};

}  // namespace Golf::UI
