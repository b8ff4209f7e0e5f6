#pragma once

#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/Shader.h"

namespace Engine {

// Lays the world's picture, drawn with one sample a pixel, over the target, and smooths its edges on the way.
//
// Where the brightness steps, the pixel is blurred along the edge rather than across it, and furthest along an edge
// that is nearly level or upright, whose stair steps are longest. Without a GPU, four samples a pixel cost more than
// the rest of the world's drawing together; this reads seven texels a pixel.
class EdgeSmoother {
public:
    EdgeSmoother();

    // `picture` is premultiplied, filtered linearly, and of the target's size.
    void LayOver(const Texture& picture, const RenderTarget& target) const;

private:
    Shader shader;
};

}  // namespace Engine
