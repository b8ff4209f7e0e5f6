#pragma once

#include "foundation/Namespaces.h"

namespace Golf::World {
class Ball;
}

namespace Golf::App {

// Gives the player's ball its laser, magnet, shield and step back. Call it once the ball has its mesh.
void AddBallPowerUps(World::Ball& ball);

// The manager's template, and the way to it for the lower floors.
void RegisterPowerUpsManager();

}  // namespace Golf::App
