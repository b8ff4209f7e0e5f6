#pragma once

#include "course/track/PartLayout.h"
#include "engine/scene/GameObject.h"

// What the ball feels of a part. Both replace whatever they made before.
namespace Golf::World::PartColliders {

// Walls hold the ball far higher than they are drawn: it can neither fly out past the foot of a slope nor come to
// rest on top of one.
inline constexpr float WALL_REACH = 2;

// On `surface`, an unturned object below `part`. The floor reaches under the walls.
void BuildFloor(GameObject& surface, const GameObject& part, const PartLayout& layout);
// Below `holder`, which shares the part's frame.
void BuildWalls(GameObject& holder, const PartLayout& layout);

}  // namespace Golf::World::PartColliders
