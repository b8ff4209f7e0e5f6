#include "engine/render/pipeline/SolidBuffer.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float PATCH_SIDE = 2;

// Higher layers sort first: they hide what lies below them, which then need not be shaded.
std::array<int, 3> PatchOf(const MeshInstance* instance) {
    const glm::ivec3 cell = glm::floor((instance->min + instance->max) / (2 * PATCH_SIDE) + 0.25f);
    return {-cell.y, cell.z, cell.x};
}

}  // namespace

SolidBuffer::SolidBuffer()
    : buffer(sizeof(Vertex), {{3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, normal)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}) {}

void SolidBuffer::Fill(std::span<MeshInstance* const> instances) {
    sorted.assign(instances.begin(), instances.end());
    std::ranges::stable_sort(sorted, {}, PatchOf);
    vertices.clear();
    indices.clear();
    patches.clear();
    AddPatches(sorted, true);
    casterIndexCount = indices.size();
    AddPatches(sorted, false);
    buffer.Upload(vertices, indices);
}

void SolidBuffer::AddPatches(std::span<MeshInstance* const> instances, bool isCasting) {
    const MeshInstance* previous = nullptr;
    for (MeshInstance* instance : instances) {
        const size_t firstIndex = indices.size();
        const Mesh::Geometry& geometry = instance->mesh->geometry();
        if (instance->castsShadow == isCasting) Add(*instance, geometry.casters);
        if (!isCasting) Add(*instance, geometry.decals);
        if (indices.size() == firstIndex) continue;

        if (!previous || PatchOf(previous) != PatchOf(instance)) {
            patches.push_back({instance->min, instance->max, firstIndex, 0});
        }
        Patch& patch = patches.back();
        patch.min = glm::min(patch.min, instance->min);
        patch.max = glm::max(patch.max, instance->max);
        patch.indexCount = indices.size() - patch.firstIndex;
        previous = instance;
    }
}

void SolidBuffer::Add(MeshInstance& instance, const Mesh::Triangles& triangles) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const std::span placed = instance.Placed(triangles);
    vertices.insert(vertices.end(), placed.begin(), placed.end());
    const auto added = indices.insert(indices.end(), triangles.indices.begin(), triangles.indices.end());
    std::for_each(added, indices.end(), [first](uint32_t& index) { index += first; });
    if (instance.isMirrored()) std::reverse(added, indices.end());
}

void SolidBuffer::DrawCasters() const {
    buffer.Draw(0, casterIndexCount);
}

void SolidBuffer::DrawSeen(const View& view) const {
    size_t firstIndex = 0;
    for (const Patch& patch : patches) {
        if (view.Sees(patch.min, patch.max)) continue;
        buffer.Draw(firstIndex, patch.firstIndex - firstIndex);
        firstIndex = patch.firstIndex + patch.indexCount;
    }
    buffer.Draw(firstIndex, indices.size() - firstIndex);
}

}  // namespace Engine
