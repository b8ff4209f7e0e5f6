/*
 * Remembers a mesh's place and look between frames and caches its vertices in world space. Refresh
 * with an unchanged state only counts a still frame; any change works out the box anew, leaves the
 * batch and empties the cache. Placed fills the cache on its next call, casters first and decals
 * after.
 */
#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {
namespace {

float OwnLight(Finish finish) {
    // Half packs to 128, so only SelfLit reaches the 255 that isSelfLit looks for.
    if (finish == Finish::Luminous) return 0.5f;
    return finish == Finish::SelfLit ? 1 : 0;
}

}  // namespace

MeshInstance MeshInstance::AtOrigin(const MeshPtr& mesh) {
    MeshInstance instance;
    instance.Refresh(mesh, Mat4(1), {}, true);
    // Called to fill the cache; asking for the casters places the decals too.
    instance.Placed(mesh->geometry().casters);
    return instance;
}

void MeshInstance::Refresh(const MeshPtr& newMesh, const Mat4& newWorld, const Material& newMaterial,
                           bool newCastsShadow) {
    if (mesh == newMesh && world == newWorld && material == newMaterial && castsShadow == newCastsShadow) {
        ++stillFrames;
        return;
    }
    const Mesh::Geometry& geometry = newMesh->geometry();
    const Vec3 centre = newWorld * Vec4((geometry.min + geometry.max) / 2.0f, 1);
    const Vec3 half = (geometry.max - geometry.min) / 2.0f;
    // Adding up the axes' absolute reach encloses the turned box without visiting its eight
    // corners. Half sizes of 1 in x and z, turned 45 degrees about y, reach 0.71 + 0.71 = 1.41
    // along each.
    const Vec3 reach = glm::abs(newWorld[0]) * half.x + glm::abs(newWorld[1]) * half.y + glm::abs(newWorld[2]) * half.z;
    mesh = newMesh;
    world = newWorld;
    material = newMaterial;
    castsShadow = newCastsShadow;
    min = centre - reach;
    max = centre + reach;
    stillFrames = 0;
    batch = UNBATCHED;
    placed.clear();
}

std::span<const SolidVertex> MeshInstance::Placed(const Mesh::Triangles& triangles) {
    const Mesh::Geometry& geometry = mesh->geometry();
    if (!isPlaced()) {
        placed.reserve(geometry.casters.vertices.size() + geometry.decals.vertices.size());
        Place(geometry.casters);
        Place(geometry.decals);
    }
    // The parts are told apart by address, so the argument must be the mesh's own casters or
    // decals and not a copy.
    const size_t first = &triangles == &geometry.casters ? 0 : geometry.casters.vertices.size();
    return std::span(placed).subspan(first, triangles.vertices.size());
}

void MeshInstance::Place(const Mesh::Triangles& triangles) {
    // The cofactors turn normals rightly under any scale, even one that has no inverse.
    const glm::mat3 axes(world);
    // Cofactors carry the determinant's sign, so a mirrored instance would have its normals
    // pointing inwards without the factor of -1.
    const glm::mat3 turn =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (isMirrored() ? -1.0f : 1.0f);

    const Mesh::Vertex* previous = nullptr;
    SolidVertex corner{};
    for (const Mesh::Vertex& vertex : triangles.vertices) {
        // Most faces are flat and of one colour.
        if (!previous || vertex.normal != previous->normal || vertex.color != previous->color ||
            vertex.finish != previous->finish) {
            corner.normal = SolidVertex::PackNormal(Normalized(turn * vertex.normal), OwnLight(vertex.finish));
            // The fourth value is a flag here, so the material's alpha is dropped.
            corner.color = Pack((vertex.color * material.color).WithAlpha(vertex.finish == Finish::Checker ? 1 : 0));
        }
        corner.position = axes * vertex.position + Vec3(world[3]);
        placed.push_back(corner);
        previous = &vertex;
    }
}

}  // namespace Engine
