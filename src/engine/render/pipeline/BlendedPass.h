#pragma once

#include "engine/draw2d/Atlas.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/VertexBuffer.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

// Draws a list's blended shapes into the bound target: by queue, and within a queue from back to front.
class BlendedPass {
public:
    BlendedPass();

    // Uses the list up.
    void Draw(DrawList& list, float deckHeight);

private:
    // Shapes in a row that take one draw call.
    struct Run {
        bool isTextured;
        bool isOverlay;
        size_t firstIndex;
        size_t indexCount;
    };

    void Add(DrawList& list, const DrawList::BlendedShape& shape);
    void PointIntoAtlas(DrawList& list, const DrawList::BlendedShape& shape);

    Shader flat;  // Half the price of the other, and most of the area.
    Shader textured;
    VertexBuffer buffer;
    Atlas atlas;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace Engine
