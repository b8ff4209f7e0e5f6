#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

// A mesh placed in the world, remembered from frame to frame to tell whether it is still.
struct MeshInstance {
    static constexpr int UNBATCHED = -1;

    MeshPtr mesh;
    Mat4 world;
    Material material;
    bool castsShadow = true;

    Vec3 min;  // the box around it, in the world
    Vec3 max;
    int stillFrames = 0;
    int batch = UNBATCHED;  // the edition of the static batch that holds it

    // Once a drawn frame.
    void Refresh(const MeshPtr& newMesh, const Mat4& newWorld, const Material& newMaterial, bool newCastsShadow);
};

}  // namespace Engine
