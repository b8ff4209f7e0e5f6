#pragma once

#include "course/track/TrackPartBase.h"

// Lengths that a part's layout, colliders and meshes share.
namespace Golf::World {

inline constexpr float WALL = TrackPartBase::WALL_WIDTH;
// Keeps paint clear of the face that it lies on.
inline constexpr float PAINT_LIFT = 0.002f;

}  // namespace Golf::World
