/*
 * Draws the quest's status on the gift and opens the reward note while the gift is pressed.
 * SetStatus redraws at once; SetStatusAnimated only stores the status and starts the clip, whose
 * peak calls back to redraw from the stored value.
 */
#include "ui/overlay/PanelQuestIndicator.h"

#include "ui/overlay/PanelInfo.h"
#include "ui/overlay/UIManager.h"

namespace Golf::UI {
namespace {

constexpr float CLEARED_ALPHA = 0.8f;

}  // namespace

void PanelQuestIndicator::SetStatus(Status newStatus) {
    status = newStatus;
    iconGift->sprite = status == Status::failed ? iconGiftInactive : iconGiftActive;
    // Completed and cleared share the done badge; completed adds the glow, cleared fades the gift
    // to 0.8.
    iconGift->color = Color::White().WithAlpha(status == Status::cleared ? CLEARED_ALPHA : 1);
    iconGlow->gameObject().SetActive(status == Status::completed);
    switch (status) {
        case Status::open: return ShowStatus(iconStatusInProgerss, shadowStatusInProgerss);
        case Status::failed: return ShowStatus(iconStatusFailed, shadowStatusFailed);
        case Status::completed:
        case Status::cleared: return ShowStatus(iconStatusDone, shadowStatusDone);
        // The badge keeps its last sprites here, as no pair stands for this status.
        case Status::none: return;
    }
}

void PanelQuestIndicator::ShowStatus(const Sprite& icon, const Sprite& shadow) {
    iconStatus->sprite = icon;
    shadowStatus->sprite = shadow;
}

void PanelQuestIndicator::SetStatusAnimated(Status newStatus) {
    // Stored before the clip plays, so a press during the animation already follows the new status
    // while the old picture is still up.
    status = newStatus;
    animator->SetTrigger("ScaleUp");
}

void PanelQuestIndicator::OnPointerDown(const PointerEvent&) {
    // Only an open or failed quest has a note to show.
    if (status != Status::open && status != Status::failed) return;
    QuestManager& quest = QuestManager::instance();
    UIManager::instance().panelInfo->ShowReward(quest.GetQuestReward(), "", quest.GetQuestDescription());
}

void PanelQuestIndicator::OnPointerUp(const PointerEvent&) {
    UIManager::instance().panelInfo->HidePanel();
}

}  // namespace Golf::UI
