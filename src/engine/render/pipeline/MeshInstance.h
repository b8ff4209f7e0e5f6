#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/PackedColor.h"

namespace Engine {

// A corner of an opaque face, in the world.
struct SolidVertex {
    Vec3 position;
    PackedColor normal;  // mapped from -1..1; the fourth value is how far it is self-lit
    PackedColor color;   // the fourth value is 1 for the checker

    // `ownLight` 0 is lit by the sun alone, 1 lights itself wholly.
    static PackedColor PackNormal(Vec3 unitNormal, float ownLight) {
        const Vec3 mapped = unitNormal / 2.0f + 0.5f;
        return Pack({mapped.x, mapped.y, mapped.z, ownLight});
    }
    // Back in -1..1, to within a byte's step.
    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / float(UINT8_MAX) * 2.0f - 1.0f; }
    bool isSelfLit() const { return normal[3] == UINT8_MAX; }
};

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

    // The mesh as it is, with its vertices placed already. Safe on any thread that has the mesh to itself.
    static MeshInstance AtOrigin(const MeshPtr& mesh);

    // Once a drawn frame.
    void Refresh(const MeshPtr& newMesh, const Mat4& newWorld, const Material& newMaterial, bool newCastsShadow);

    bool isPlaced() const { return !placed.empty(); }
    bool isMirrored() const { return glm::determinant(glm::mat3(world)) < 0; }
    // Of the casters or of the decals. Kept until the instance changes, so that a batch is rebuilt by copying.
    std::span<const SolidVertex> Placed(const Mesh::Triangles& triangles);

private:
    void Place(const Mesh::Triangles& triangles);

    std::vector<SolidVertex> placed;  // the casters', then the decals'
};

}  // namespace Engine
