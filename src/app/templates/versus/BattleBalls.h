#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

// The balls of a battle, each with its name label and its emoji.
namespace Golf::App {

void BuildLocalBattleBall(GameObject& root);
void BuildOpponentBall(GameObject& root);
// Looks like any opponent's.
void BuildBotBall(GameObject& root);

}  // namespace Golf::App
