#pragma once

#include <array>
#include <span>

#include "engine/render/View.h"
#include "engine/render/gpu/VertexBuffer.h"
#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {

// Opaque meshes joined in world space, so that any number of them take a few draw calls.
class SolidBuffer {
public:
    SolidBuffer();

    // Faces that `sun` cannot reach, or that light themselves, are kept apart: they look the same in any shadow.
    void Fill(std::span<MeshInstance* const> instances, Vec3 sun);

    bool hasCasters() const { return casterCount > 0; }
    void DrawCasters() const;
    // Those of the last Fill; good for the frame in which it was made.
    std::span<MeshInstance* const> members() const { return sorted; }
    // Leaves out the patches of the world that the view cannot see. Either the faces that the sun may reach, or the
    // others.
    void DrawSeen(const View& view, bool isSunless) const;

private:
    using Vertex = SolidVertex;

    // Neighbouring meshes, which are culled as one.
    struct Patch {
        Vec3 min;
        Vec3 max;
        size_t firstIndex;
        size_t indexCount;
    };

    void AddPatches(bool isCasting, bool isSunless);
    void Add(const MeshInstance& instance, size_t firstVertex, const Mesh::Triangles& triangles, bool isSunless);

    VertexBuffer buffer;
    std::vector<MeshInstance*> sorted;
    std::vector<Vertex> vertices;
    // Casters that the sun reaches and those it does not, then decals the same.
    static constexpr size_t GROUPS = 4;

    std::vector<uint32_t> indices;
    size_t casterCount = 0;  // from the first index
    std::vector<Patch> patches;
    std::array<size_t, GROUPS + 1> firstPatches{};  // of each group, and the end
    std::vector<size_t> firstVertices;              // of each sorted instance
    Vec3 sunward{};
};

}  // namespace Engine
