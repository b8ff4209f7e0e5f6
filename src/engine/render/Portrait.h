#pragma once

#include "engine/draw2d/Sprite.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"
#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {

// A still picture of a mesh in the world's light, with the sun at its left, for scenery inside the interface. It has no
// sky: what the mesh does not cover is transparent. The view's `pixels` give only its proportions, since it is drawn
// when it is first painted, at the size at which it shows.
Sprite Portrait(MeshPtr mesh, const View& view, const Environment& environment);
// For a large mesh that another thread has made ready with MeshInstance::AtOrigin.
Sprite Portrait(MeshInstance subject, const View& view, const Environment& environment);

}  // namespace Engine
