#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/pipeline/MeshInstance.h"
#include "engine/render/pipeline/PackedColor.h"

namespace Engine {

struct SpriteQuad {
    Vec3 centre;
    Vec3 across;   // from the picture's left edge to its right
    Vec3 upwards;  // from its bottom to its top
    Color color;
    Vec2 pictureOffset;
};

// Everything that one picture of the world shows, as the renderers hand it over. It leaves out the blended shapes that
// the view cannot see; opaque meshes all stay, for their shadows.
class DrawList {
public:
    struct BlendedVertex {
        Vec3 position;
        Vec2 uv;  // within the sprite, from its bottom left
        PackedColor color;
    };

    // A run of `blendedIndices` that is sorted as one.
    struct BlendedShape {
        int queue;
        float distance;
        size_t firstIndex;
        size_t indexCount;
        std::string_view sprite;  // with one, the shape is a quad
        float pixelWidth = 0;     // of the whole sprite
    };

    struct Label {
        std::string text;
        Vec2 centre;  // pixels
        float size;   // pixels
        Color color;
        Color outline;
    };

    // Empties the list and keeps its memory.
    void Begin(const View& view);
    const View& view() const { return seenFrom; }

    // The instance, like a sprite's name, must stay until the list is drawn.
    void AddMesh(MeshInstance& instance);
    void AddSprite(std::string_view name, const SpriteQuad& quad, int queue);
    void AddQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors, int queue);
    void AddLabel(Label label) { labels.push_back(std::move(label)); }

    std::vector<MeshInstance*> solids;
    std::vector<BlendedVertex> blendedVertices;
    std::vector<uint32_t> blendedIndices;
    std::vector<BlendedShape> blendedShapes;
    std::vector<Label> labels;

private:
    void AddBlended(const MeshInstance& instance, const Mesh::Triangles& triangles, Color tint, bool isTwoSided);
    void AddCorners(const std::array<BlendedVertex, 4>& corners, int queue, Vec3 centre);
    void CloseShape(size_t firstIndex, int queue, Vec3 centre);

    View seenFrom;
};

}  // namespace Engine
