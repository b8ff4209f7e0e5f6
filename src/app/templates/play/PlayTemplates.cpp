/*
 * Ties resource paths to the builders that fill an object for them.
 */
#include "app/templates/play/PlayTemplates.h"

#include "app/templates/play/HoleTemplate.h"
#include "app/templates/play/TutorialStartTemplate.h"
#include "course/quests/QuestManager.h"
#include "course/tutorial/TutorialStart.h"
#include "engine/scene/Template.h"

namespace Golf::App {

void RegisterPlayTemplates() {
    Resources::Register("Prefabs/Obstacles/[Obstacle] FinishHole", BuildFinishHole);
    // The quest manager needs nothing beyond its component, so a lambda serves in place of a
    // builder.
    Resources::Register(QuestManager::PREFAB_PATH, [](GameObject& object) { object.AddComponent<QuestManager>(); });
    Resources::Register(TutorialStart::PREFAB_PATH, BuildTutorialStart);
}

}  // namespace Golf::App
