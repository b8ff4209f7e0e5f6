/*
 * Passes hits, score fill and quest status on to the widgets of the top bar. UpdateUI sets the
 * quest's picture directly, whereas a status change during play goes through the animated path.
 */
#include "ui/overlay/PanelTopInGame.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"

namespace Golf::UI {

void PanelTopInGame::OnEnable() {
    QuestManager::instance().OnStatusChange.Add(this, &PanelTopInGame::OnStatusChange);
}

void PanelTopInGame::OnDisable() {
    if (QuestManager::isExist()) QuestManager::instance().OnStatusChange.RemoveAll(this);
}

void PanelTopInGame::UpdateUI() {
    panelQuestIndicator->SetStatus(QuestManager::instance().status());
}

void PanelTopInGame::SetHits(int hits) {
    labelHits->SetText(std::to_string(hits));
    animatorHits->SetTrigger("Change");
}

void PanelTopInGame::SetFillPercent(float fill) {
    barScore->SetFill(fill);
    // Bar and stars take the same fraction, so they cannot drift apart.
    panelStars->SetFill(fill);
}

void PanelTopInGame::OnStatusChange(QuestManager::Status status) {
    Log::Info("[PanelTopInGame] OnStatusChange {}", EnumName(status));
    panelQuestIndicator->SetStatusAnimated(status);
}

}  // namespace Golf::UI
