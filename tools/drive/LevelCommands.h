#pragma once

#include "drive/Driver.h"

namespace Drive {

// The gesture that sends the ball along "yaw" with "power". It first waits until the player could make it.
void Shoot(Driver& driver, const Json& command, Json& answer);
bool IsLevelInState(const Json& name);
// Null outside a level.
Json DescribeLevel();

}  // namespace Drive
