#pragma once

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class TextMesh;
}

namespace Golf::World {
class Ball;
}

namespace Golf::App {

// A ball is built below a `root` that stays at the world's origin, and that also holds the effect of its death.

// What every ball has: mesh, body, trail, and contacts with their effects. An opponent's ball adds an IOpponentBall.
GameObject& AddBallBody(GameObject& root, const char* tag, Color color);
// The empty label over a battle's ball.
TextMesh& AddBallName(GameObject& ball);
// The body with all that the player needs to play it.
World::Ball& AddPlayerBall(GameObject& root);

}  // namespace Golf::App
