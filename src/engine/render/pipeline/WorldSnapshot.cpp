/*
 * Remembers what a picture of the world was made from, so that the picture can be reused while
 * nothing in it would change. Take copies the inputs out of a draw list, and Matches compares them
 * with a later one, the cheapest checks first. Floats are compared exactly, so the slightest
 * movement counts as a change.
 */
#include "engine/render/pipeline/WorldSnapshot.h"

#include <algorithm>

namespace Engine {
namespace {

bool SameView(const View& a, const View& b) {
    return a.position == b.position && a.rotation == b.rotation && a.halfHeight == b.halfHeight && a.pixels == b.pixels;
}

// Only what the world's passes read; the sky is painted anew every frame.
bool SameLight(const Environment& a, const Environment& b) {
    return a.sun == b.sun && a.shade == b.shade && a.haze == b.haze && a.deckHeight == b.deckHeight;
}

bool SameVertex(const DrawList::BlendedVertex& a, const DrawList::BlendedVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// The sprite is missing here because Take blanks it in the kept shape; Matches compares the
// separate string.
bool SameShape(const DrawList::BlendedShape& a, const DrawList::BlendedShape& b) {
    return a.queue == b.queue && a.distance == b.distance && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.pixelWidth == b.pixelWidth;
}

}  // namespace

bool WorldSnapshot::Matches(const DrawList& list, const Environment& environment) const {
    // Lists match only at equal length and in the same order, so a mere reordering also causes a
    // redraw.
    return isTaken && SameView(view, list.view()) && SameLight(light, environment) &&
           std::ranges::equal(solids, list.solids,
                              [](const Solid& kept, const MeshInstance* seen) {
                                  // The kept pointers are compared but not followed, so the
                                  // instance may be gone by now.
                                  return kept.instance == seen && kept.mesh == seen->mesh.get() &&
                                         kept.world == seen->world && kept.material == seen->material &&
                                         kept.castsShadow == seen->castsShadow;
                              }) &&
           std::ranges::equal(vertices, list.blendedVertices, SameVertex) && indices == list.blendedIndices &&
           std::ranges::equal(shapes, list.blendedShapes, [](const Shape& kept, const DrawList::BlendedShape& seen) {
               return SameShape(kept.shape, seen) && kept.sprite == seen.sprite;
           });
}

void WorldSnapshot::Take(const DrawList& list, const Environment& environment) {
    isTaken = true;
    view = list.view();
    light = environment;
    solids.clear();
    for (const MeshInstance* instance : list.solids) {
        solids.push_back({instance, instance->mesh.get(), instance->world, instance->material, instance->castsShadow});
    }
    vertices = list.blendedVertices;
    indices = list.blendedIndices;
    shapes.clear();
    for (const DrawList::BlendedShape& shape : list.blendedShapes) {
        // The snapshot outlives the frame's list, so it owns a copy of the sprite's text and drops
        // the shape's own reference.
        shapes.push_back({.shape = shape, .sprite = std::string(shape.sprite)});
        shapes.back().shape.sprite = {};
    }
}

}  // namespace Engine
