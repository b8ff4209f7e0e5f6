#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

// The ball, its aim and its goal. Sizes are world units; meshes stand on their origin unless it says otherwise.
namespace Golf::Art {

// White sprites, to be tinted.
constexpr const char* RING_SPRITE = "world/ring";          // The double ring under a ball; 0.44 wide, lying flat.
constexpr const char* GLOW_SPRITE = "effects/glow";        // A soft halo; 0.5 wide around a ball.
constexpr const char* DISC_SPRITE = "effects/circle";      // Aim dots, and contact shadows.
constexpr const char* FINGER_SPRITE = "world/finger";      // The hollow ring under the finger; 0.3 wide.
constexpr const char* PILL_RIM_SPRITE = "world/pill_rim";  // Lies behind the plate, and is as large.
constexpr const char* PILL_SPRITE = "world/pill";          // The ink plate of the power number; 0.36 by 0.23.

// Radius 0.06 about its centre, with a thin ink edge.
MeshPtr Ball(Color color = {1, 1, 1, 1});
// The shield's translucent bubble: radius 0.11 about its centre.
MeshPtr ShieldBubble();

// The aim arrow lies flat and points along +z. The shaft runs from z = 0 to 1 and is meant to be stretched along z;
// the head is 0.25 long from its origin, which belongs at the shaft's end.
MeshPtr ArrowShaft();
MeshPtr ArrowHead();
// Those two are to be tinted; these white edges lie under them.
MeshPtr ArrowShaftEdge();
MeshPtr ArrowHeadEdge();

// The white lip and pale apron (radius 0.35) around an opening of radius 0.15, on the floor at y = 0.
MeshPtr CupRim();
// The well under that opening, 0.25 deep, to be tinted.
MeshPtr CupWall();
MeshPtr CupBottom();
// Adds a child with the pole (0.72 above its origin, and down to the cup's floor) and a rippling pennant.
GameObject& AddFlag(GameObject& parent, Color color = {1, 0.29f, 0.29f, 1});

}  // namespace Golf::Art
