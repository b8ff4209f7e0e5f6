#pragma once

#include "engine/motion/Animator.h"
#include "ui/lists/PanelList.h"

namespace Golf::UI {

class PanelTabs;

enum class PanelTabsType { achievements = 1, leaderboard = 2 };

// One tab of the PanelTabs above it.
class ButtonTab final : public Component {
public:
    PanelTabsType type = PanelTabsType::achievements;
    Handle<PanelList> content;  // optional
    Handle<Text> labelText;
    Handle<Animator> animator;  // bool "IsActive", trigger "Normal"

    bool IsActive() const;
    void ShowContent() { SetShown(true); }
    void HideContent() { SetShown(false); }
    void OnClick();

private:
    PanelTabs& tabs() const;
    void SetShown(bool isShown);
};

}  // namespace Golf::UI
