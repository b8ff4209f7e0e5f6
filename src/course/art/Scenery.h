#pragma once

#include <cstdint>

#include "course/data/TrackSkinType.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

// The islands that float around a course.
namespace Golf::Art {

// Each skin has this many different islands.
constexpr int ISLAND_VARIANTS = 8;
// Nothing on an island stands higher than this many times its radius.
constexpr float ISLAND_HEADROOM = 1.8f;

// Adds a child with an island that faces the home view, whose top is at `parent`'s origin (it belongs 0.3 to 0.7 below
// the floor), with a landmark and litter. `radius` is 0.3 to 0.6; `variant` wraps around, and `seed` varies the rock
// and the litter.
GameObject& AddIsland(GameObject& parent, TrackSkinType skin, int variant, float radius, uint32_t seed = 0);

// What stands on such an island, without the island and without motion: for still pictures. Its front is -z.
void IslandScene(MeshBuilder& builder, TrackSkinType skin, int variant, float radius, uint32_t seed = 0);
// The bare rock.
void IslandRock(MeshBuilder& builder, TrackSkinType skin, float radius, uint32_t seed = 0);

}  // namespace Golf::Art
