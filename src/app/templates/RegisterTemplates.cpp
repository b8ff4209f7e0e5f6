/*
 * Gathers the registrations in one call: managers, ads, track pieces, items, power-ups, play
 * templates and test scenes, then the four scenes of the game. A scene is handed over as a
 * function, so none is built at this point.
 */
#include "app/templates/RegisterTemplates.h"

#include "app/scenes/BattleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/QuestLevelScene.h"
#include "app/scenes/StartScene.h"
#include "app/scenes/test/TestScenes.h"
#include "app/templates/ads/Ads.h"
#include "app/templates/items/BallPowerUpTemplates.h"
#include "app/templates/items/ItemTemplates.h"
#include "app/templates/managers/Managers.h"
#include "app/templates/play/PlayTemplates.h"
#include "course/track/TrackTemplates.h"
#include "engine/scene/Scenes.h"
#include "foundation/flow/GameFlow.h"

namespace Golf::App {

void RegisterTemplates() {
    RegisterManagers();
    RegisterAds();
    World::RegisterTrackTemplates();
    RegisterItemTemplates();
    RegisterPowerUpsManager();
    RegisterPlayTemplates();
    RegisterTestScenes();
    // The indices are GameFlow's own constants, so a load by one of them reaches the builder named
    // beside it.
    Scenes::Register(Core::GameFlow::SCENE_INDEX_INIT, "Start", BuildStartScene);
    Scenes::Register(Core::GameFlow::SCENE_INDEX_HOME, "Home", BuildHomeScene);
    Scenes::Register(Core::GameFlow::SCENE_QUEST_LEVEL, "QuestLevel", BuildQuestLevelScene);
    Scenes::Register(Core::GameFlow::SCENE_BATTLE_ARENA, "BattleArena", BuildBattleScene);
}

}  // namespace Golf::App
