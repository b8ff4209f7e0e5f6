/*
 * Opens a reward note and closes it when the finger lifts. The `visible` flag guards both ways, so
 * a second show is ignored and a second hide does nothing.
 */
#include "ui/overlay/PanelInfo.h"

#include "engine/input/Input.h"
#include "ui/widgets/Labels.h"

namespace Golf::UI {

void PanelInfo::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    panel->SetActive(false);
}

void PanelInfo::ShowReward(CurrencyPrice reward, const std::string& title, const std::string& description) {
    if (visible) return;
    visible = true;
    ShowUnlessEmpty(*textTitle, title);
    ShowUnlessEmpty(*textDescription, description);
    panelPrice->SetPrice(reward);
    panel->SetActive(true);
    animator->SetTrigger("Show");
    StartCoroutine(HideOnRelease());
}

void PanelInfo::HidePanel() {
    if (!visible) return;
    visible = false;
    // The release may still be awaited when the hide comes from a caller; left running, that wait
    // could close the next note.
    StopAllCoroutines();
    animator->SetTrigger("Hide");
}

Routine PanelInfo::HideOnRelease() {
    co_await Until([] { return Input::touchCount() > 0 && Input::GetTouch(0).hasEnded(); });
    co_await NextFrame();
    HidePanel();
}

}  // namespace Golf::UI
