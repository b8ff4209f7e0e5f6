/*
 * Adds the interface of a battle before its course, passing true where a quest level passes false.
 */
#include "app/scenes/BattleScene.h"

#include "app/templates/battle/BattleInterface.h"
#include "app/templates/play/LevelWorld.h"

namespace Golf::App {

void BuildBattleScene() {
    AddBattleInterface();
    AddLevelWorld(true);
}

}  // namespace Golf::App
