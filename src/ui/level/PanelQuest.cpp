/*
 * Switches a quest line between its open and its completed look, and tells an earlier completion
 * from one made in this attempt.
 */
#include "ui/level/PanelQuest.h"

#include "course/level/LevelData.h"
#include "course/quests/QuestManager.h"
#include "engine/core/Log.h"

namespace Golf::UI {

void PanelQuest::SetStatus(bool isComplete) {
    Log::Info("[PanelQuest] isComplete={}", Log::Bool(isComplete));
    animator->SetTrigger(isComplete ? "Completed" : "InProgress");
    // The caller decides the state, but the wording comes from the manager's own quest.
    QuestManager& quest = QuestManager::instance();
    textQuest->SetText(isComplete ? quest.GetQuestComplete() : quest.GetQuestDescription());
    iconGift->gameObject().SetActive(!isComplete);
    iconComplete->gameObject().SetActive(isComplete);
}

void PanelQuest::PlayCompleteAnimation() {
    animator->SetTrigger("ScaleUp");
}

bool WasQuestDoneBefore(const World::LevelData& data) {
    // If the level data and the manager both say completed, the quest was done just now and the
    // result is false.
    return data.questCompleted && !QuestManager::instance().IsQuestCompleted();
}

}  // namespace Golf::UI
