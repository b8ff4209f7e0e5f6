#pragma once

#include <span>

#include "engine/render/View.h"
#include "engine/render/gpu/VertexBuffer.h"
#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {

// Opaque meshes joined in world space, so that any number of them take a few draw calls.
class SolidBuffer {
public:
    SolidBuffer();

    void Fill(std::span<MeshInstance* const> instances);

    bool hasCasters() const { return casterIndexCount > 0; }
    void DrawCasters() const;
    // Those of the last Fill; good for the frame in which it was made.
    std::span<MeshInstance* const> members() const { return sorted; }
    // Leaves out the patches of the world that the view cannot see.
    void DrawSeen(const View& view) const;

private:
    using Vertex = SolidVertex;

    // Neighbouring meshes, which are culled as one.
    struct Patch {
        Vec3 min;
        Vec3 max;
        size_t firstIndex;
        size_t indexCount;
    };

    void AddPatches(std::span<MeshInstance* const> instances, bool isCasting);
    void Add(MeshInstance& instance, const Mesh::Triangles& triangles);

    VertexBuffer buffer;
    std::vector<MeshInstance*> sorted;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // those of the casters come first
    size_t casterIndexCount = 0;
    std::vector<Patch> patches;
};

}  // namespace Engine
