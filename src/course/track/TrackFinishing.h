#pragma once

namespace Golf::World {

class TrackConstructor;

// The last steps that make an edited course ready for play.
namespace TrackFinishing {

// Finds the lowest floor and makes every part's meshes and colliders.
void RebuildShapes(TrackConstructor& track);
void CheckLayers(TrackConstructor& track);
// Strips the parts of what would be drawn or felt twice.
void optimizeAllMeshesRenderers(TrackConstructor& track);

}  // namespace TrackFinishing
}  // namespace Golf::World
