#pragma once

#include "course/data/TrackSkinType.h"
#include "engine/core/Math.h"
#include "engine/draw2d/Sprite.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// An island of that world with a small course on it, in the proportions of `size`, on a transparent ground.
Sprite ArenaPicture(TrackSkinType skin, Vec2 size);

}  // namespace Golf::App
