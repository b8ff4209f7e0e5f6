/*
 * Builds a quest level from its interface, its world and one ball on an object of its own.
 */
#include "app/scenes/QuestLevelScene.h"

#include "app/templates/level/LevelInterface.h"
#include "app/templates/play/BallTemplate.h"
#include "app/templates/play/LevelWorld.h"

namespace Golf::App {

void BuildQuestLevelScene() {
    AddLevelInterface();
    AddLevelWorld(false);
    AddPlayerBall(GameObject::Create("[Ball]"));
}

}  // namespace Golf::App
