/*
 * Names the phases of a level; None also covers having no phase yet.
 */
#pragma once

namespace Golf::World {

enum class LevelState { None, Overview, Aiming, Shooting, OutOfBounds, InHole, Lose };

}  // namespace Golf::World
