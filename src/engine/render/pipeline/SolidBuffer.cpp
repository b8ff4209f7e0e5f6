/*
 * Joins meshes into one vertex buffer and one index buffer, ordered so that a few ranges draw
 * them. Fill sorts the instances by patch, copies their placed vertices once, and then walks the
 * sorted list once for each group, writing only the indices that belong to it. DrawCasters draws
 * the first two groups as a single range. DrawSeen takes two alternate groups and breaks their
 * ranges where a patch is out of view, so patches of a group must stay contiguous.
 */
#include "engine/render/pipeline/SolidBuffer.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float PATCH_SIDE = 2;

// Higher layers sort first: they hide what lies below them, which then need not be shaded.
std::array<int, 3> PatchOf(const MeshInstance* instance) {
    // The quarter keeps centres at multiples of 2 away from a cell's border: a centre height from
    // -0.5 up to 1.5 falls into cell 0.
    const glm::ivec3 cell = glm::floor((instance->min + instance->max) / (2 * PATCH_SIDE) + 0.25f);
    return {-cell.y, cell.z, cell.x};
}

}  // namespace

SolidBuffer::SolidBuffer()
    : buffer(sizeof(Vertex), {{3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, normal)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}) {}

void SolidBuffer::Fill(std::span<MeshInstance* const> instances, Vec3 sun) {
    sorted.assign(instances.begin(), instances.end());
    // AddPatches compares only neighbours in this list, so members of one patch must lie side by
    // side.
    std::ranges::stable_sort(sorted, {}, PatchOf);
    // Add reads this, so it must be set before the groups are filled, and `sun` must not be zero.
    sunward = glm::normalize(sun);
    vertices.clear();
    indices.clear();
    patches.clear();
    firstVertices.clear();
    for (MeshInstance* instance : sorted) {
        // An instance's casters come first and its decals right after, which AddPatches relies on
        // to find the decals.
        firstVertices.push_back(vertices.size());
        const Mesh::Geometry& geometry = instance->mesh->geometry();
        for (const Mesh::Triangles* triangles : {&geometry.casters, &geometry.decals}) {
            const std::span placed = instance->Placed(*triangles);
            vertices.insert(vertices.end(), placed.begin(), placed.end());
        }
    }
    // Casters lie together for the shadows, and decals follow what they are painted on.
    for (size_t group = 0; group < GROUPS; ++group) {
        firstPatches[group] = patches.size();
        AddPatches(group < 2, group % 2 == 1);
        if (group == 1) casterCount = indices.size();
    }
    firstPatches[GROUPS] = patches.size();
    buffer.Upload(vertices, indices);
}

void SolidBuffer::AddPatches(bool isCasting, bool isSunless) {
    const MeshInstance* previous = nullptr;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const MeshInstance* instance = sorted[i];
        const size_t firstIndex = indices.size();
        const Mesh::Geometry& geometry = instance->mesh->geometry();
        // An instance that casts no shadow has its main geometry put among the decal groups
        // instead.
        if (instance->castsShadow == isCasting) Add(*instance, firstVertices[i], geometry.casters, isSunless);
        if (!isCasting) {
            Add(*instance, firstVertices[i] + geometry.casters.vertices.size(), geometry.decals, isSunless);
        }
        // An instance without faces in this group must not open a patch or widen one.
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

void SolidBuffer::Add(const MeshInstance& instance, size_t firstVertex, const Mesh::Triangles& triangles,
                      bool isSunless) {
    // A little margin, so that a face the shader finds barely lit is never among them.
    constexpr float SUNLESS_BELOW = -0.002f;
    // Counts as sunless only if all three corners do, so a triangle with one lit corner keeps its
    // shadow look-up.
    const auto isUnreached = [&](uint32_t index) {
        const SolidVertex& corner = vertices[firstVertex + index];
        return corner.isSelfLit() || glm::dot(corner.Normal(), sunward) < SUNLESS_BELOW;
    };
    const std::vector<uint32_t>& own = triangles.indices;
    for (size_t corner = 0; corner + 2 < own.size(); corner += 3) {
        const std::array triangle{own[corner], own[corner + 1], own[corner + 2]};
        if (std::ranges::all_of(triangle, isUnreached) != isSunless) continue;
        const auto first = static_cast<uint32_t>(firstVertex);
        // Mirroring turns the winding round, and back-face culling would then drop the wrong side.
        if (instance.isMirrored()) {
            indices.insert(indices.end(), {first + triangle[2], first + triangle[1], first + triangle[0]});
        } else {
            indices.insert(indices.end(), {first + triangle[0], first + triangle[1], first + triangle[2]});
        }
    }
}

void SolidBuffer::DrawCasters() const {
    buffer.Draw(0, casterCount);
}

void SolidBuffer::DrawSeen(const View& view, bool isSunless) const {
    for (size_t group = isSunless ? 1 : 0; group < GROUPS; group += 2) {
        const auto own = std::span(patches).subspan(firstPatches[group], firstPatches[group + 1] - firstPatches[group]);
        if (own.empty()) continue;
        // Seen patches are gathered into runs. With patches at indices 0-30, 30-50 and 50-90 and
        // the middle one unseen, it draws 30 indices from 0, then 40 from 50.
        size_t firstIndex = own.front().firstIndex;
        for (const Patch& patch : own) {
            if (view.Sees(patch.min, patch.max)) continue;
            buffer.Draw(firstIndex, patch.firstIndex - firstIndex);
            firstIndex = patch.firstIndex + patch.indexCount;
        }
        buffer.Draw(firstIndex, own.back().firstIndex + own.back().indexCount - firstIndex);
    }
}

}  // namespace Engine
