/*
 * Writes the queue once, at start, so later changes to the fields have no effect; a sortingLayer
 * outside 0 to 2 throws.
 */
#include "foundation/components/SortInLayer.h"

#include <array>

#include "engine/render/Renderer.h"

namespace Utilites {

void SortInLayer::Start() {
    constexpr std::array SORTING_LAYERS{Material::OPAQUE_QUEUE, Material::TRANSLUCENT_QUEUE, Material::OVERLAY_QUEUE};
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) {
        renderer->material.renderQueue = SORTING_LAYERS.at(sortingLayer) + orederInLayer;
    }
}

}  // namespace Utilites
