/*
 * Passes a tab's clicks to the PanelTabs above it, which decides the active tab and calls back to
 * show or hide this one's content.
 */
#include "ui/lists/ButtonTab.h"

#include "ui/lists/PanelTabs.h"

namespace Golf::UI {

bool ButtonTab::IsActive() const {
    // If no tab has been chosen yet, asking for the active one selects the first and shows its
    // content.
    return &tabs().activeTab() == this;
}

void ButtonTab::OnClick() {
    tabs().SetActiveTab(*this);
}

PanelTabs& ButtonTab::tabs() const {
    return *Handle(gameObject().GetComponentInParent<PanelTabs>());
}

void ButtonTab::SetShown(bool isShown) {
    if (content) isShown ? content->Show() : content->Hide();
    animator->SetBool("IsActive", isShown);
    animator->SetTrigger("Normal");
}

}  // namespace Golf::UI
