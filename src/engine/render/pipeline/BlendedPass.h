#pragma once

#include "engine/draw2d/Atlas.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/VertexBuffer.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

// Draws a list's blended shapes into the bound target: by queue, and within a queue from back to front.
class BlendedPass {
public:
    BlendedPass();

    // Uses the list up.
    void Draw(DrawList& list, float deckHeight, Gpu::Blend blend = Gpu::Blend::Premultiplied);

private:
    void PointIntoAtlas(DrawList& list, const DrawList::BlendedShape& shape);

    Shader shader;
    VertexBuffer buffer;
    Atlas atlas;
    std::vector<uint32_t> indices;
};

}  // namespace Engine
