/*
 * Shows and hides a pair of vote buttons, with an animation or at once.
 */
#include "ui/level/PanelLikes.h"

namespace Golf::UI {

void PanelLikes::Show() {
    gameObject().SetActive(true);
    // Undoes the lock that HideAnimated leaves on both buttons, which would otherwise last into
    // the next showing.
    SetInteractable(true);
    animator->SetTrigger("Show");
}

void PanelLikes::HideAnimated() {
    SetInteractable(false);  // one vote a level
    animator->SetTrigger("Hide");
}

void PanelLikes::Hide() {
    gameObject().SetActive(false);
}

void PanelLikes::SetInteractable(bool interactable) {
    buttonLike->SetInteractable(interactable);
    buttonUnLike->SetInteractable(interactable);
}

}  // namespace Golf::UI
