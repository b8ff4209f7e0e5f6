#include "app/templates/RegisterTemplates.h"

#include "app/scenes/QuestLevelScene.h"
#include "app/templates/ads/Ads.h"
#include "app/templates/items/BallPowerUpTemplates.h"
#include "app/templates/items/ItemTemplates.h"
#include "app/templates/play/PlayTemplates.h"
#include "engine/scene/Scenes.h"
#include "foundation/flow/GameFlow.h"

namespace Golf::App {

void RegisterTemplates() {
    RegisterAds();
    RegisterItemTemplates();
    RegisterPowerUpsManager();
    RegisterPlayTemplates();
    Scenes::Register(Core::GameFlow::SCENE_QUEST_LEVEL, "QuestLevel", BuildQuestLevelScene);
}

}  // namespace Golf::App
