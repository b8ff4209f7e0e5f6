#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {

void MeshInstance::Refresh(const MeshPtr& newMesh, const Mat4& newWorld, const Material& newMaterial,
                           bool newCastsShadow) {
    if (mesh == newMesh && world == newWorld && material == newMaterial && castsShadow == newCastsShadow) {
        ++stillFrames;
        return;
    }
    const Mesh::Geometry& geometry = newMesh->geometry();
    const Vec3 centre = newWorld * Vec4((geometry.min + geometry.max) / 2.0f, 1);
    const Vec3 half = (geometry.max - geometry.min) / 2.0f;
    const Vec3 reach = glm::abs(newWorld[0]) * half.x + glm::abs(newWorld[1]) * half.y + glm::abs(newWorld[2]) * half.z;
    *this = {newMesh, newWorld, newMaterial, newCastsShadow, centre - reach, centre + reach};
}

}  // namespace Engine
