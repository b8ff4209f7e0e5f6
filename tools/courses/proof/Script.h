#pragma once

#include "courses/players/RoundSearch.h"
#include "courses/proof/Replay.h"
#include "foundation/record/PowerUpSave.h"

namespace Courses {

// Beats that a player is given to use a power-up between two shots.
inline constexpr int POWER_UP_PAUSE = 120;

// The gestures and taps that play a round in the game. A power-up is used before the last shot.
Replay Script(Simulator& simulator, const Round& round, std::optional<PowerUpID> powerUp = {});

}  // namespace Courses
