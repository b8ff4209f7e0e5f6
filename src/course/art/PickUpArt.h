#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

// Things to collect. Sizes are world units.
namespace Golf::Art {

// The height above the floor at which a coin, key or extra hit floats.
constexpr float HOVER_HEIGHT = 0.125f;

// These three are centred on their origin, upright, and show a face towards -z and +z.
MeshPtr Coin();      // Radius 0.08.
MeshPtr Key();       // 0.3 long.
MeshPtr ExtraHit();  // A blue badge with a plus; radius 0.095.

// Adds a child that floats over `parent`'s origin, tilted to the camera, turning and bobbing out of step with its
// neighbours. The child's own transform is left to the caller's animations.
GameObject& AddHovering(GameObject& parent, MeshPtr mesh);

MeshPtr GiftBody();  // 0.19 square and 0.15 high, standing on its origin.
MeshPtr GiftLid();   // Its origin belongs on top of the body.

// A soft pool of colour on the floor: a glow under a gift or key, or a contact shadow.
MeshPtr FloorGlow(float radius, Color color);

}  // namespace Golf::Art
