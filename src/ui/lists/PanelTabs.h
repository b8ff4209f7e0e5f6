#pragma once

#include <vector>

#include "ui/lists/ButtonTab.h"

namespace Golf::UI {

// Keeps one of the tabs below it active.
class PanelTabs final : public Component {
public:
    std::vector<ButtonTab*> tabs() const { return gameObject().GetComponentsInChildren<ButtonTab>(); }

    // The first, until another is chosen.
    ButtonTab& activeTab() {
        if (!active) SetActiveTab(*tabs().at(0));
        return *active;
    }

    void SetActiveTab(ButtonTab& tab) {
        if (active == &tab) return;
        if (active) active->HideContent();
        active = tab;
        tab.ShowContent();
    }

private:
    Handle<ButtonTab> active;
};

}  // namespace Golf::UI
