#pragma once

#include "course/track/PartLayout.h"
#include "engine/render/MeshBuilder.h"

// The shapes of a part, in its frame. They are white: the skin's materials colour them.
namespace Golf::World::PartMeshes {

// From the floor down to the underside of the body.
inline constexpr float BODY_DEPTH = 0.36f;

void Floor(MeshBuilder& builder, const PartLayout& layout);
// The floor's thickness, which shows at a ledge or a step.
void FloorEdge(MeshBuilder& builder, const PartLayout& layout);
// The soft strip of deeper colour that hugs the walls, and the bands of it that mark a slope.
void WallShade(MeshBuilder& builder, const PartLayout& layout);
// The stretches and posts of one wall piece.
void Walls(MeshBuilder& builder, const PartLayout& layout, int piece);
// The stripe under the walls and along every brink, and the posts' caps.
void Trim(MeshBuilder& builder, const PartLayout& layout);
void Body(MeshBuilder& builder, const PartLayout& layout);
void Keel(MeshBuilder& builder, const PartLayout& layout);
// `foot` is the height at which they end, lost in the haze.
void Pillars(MeshBuilder& builder, const PartLayout& layout, float foot);

}  // namespace Golf::World::PartMeshes
