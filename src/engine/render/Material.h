#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// How a renderer paints its shape. A plain value: every renderer has its own.
struct Material {
    static constexpr int OPAQUE_QUEUE = 2000;
    // From here on a mesh is blended, self-lit and casts no shadow; lower queues are drawn first.
    static constexpr int TRANSLUCENT_QUEUE = 3000;
    // A mesh in this queue is faded, so that what it hides shows through.
    static constexpr int SEE_THROUGH_QUEUE = 3002;
    // From here on nothing hides it.
    static constexpr int OVERLAY_QUEUE = 4000;

    // Multiplies the shape's own colours. With an alpha below 1 a mesh is blended in any queue.
    Color color{1, 1, 1, 1};
    int renderQueue = OPAQUE_QUEUE;
    // Slides a sprite's picture, which wraps around; 1 is its whole size.
    Vec2 mainTextureOffset{};

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
