/*
 * Sorts a list's blended shapes, joins neighbours that share a shader and a depth mode into runs,
 * and draws each run with one call. Sprite corners are first moved from the sprite's own uv into
 * the atlas, inside the list's vertices, so drawing the same list twice would move them twice. The
 * upload has to follow that step.
 */
#include "engine/render/pipeline/BlendedPass.h"

#include <algorithm>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/Haze.h"

namespace Engine {
namespace {

using Vertex = DrawList::BlendedVertex;

// The colour leaves here multiplied by its alpha, as the blend mode expects. With Haze.h's
// constants a shape is whole down to about 1.04 below the deck and gone at 2.5.
constexpr std::string_view BLENDED_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform mat4 worldToClip;
uniform float deckHeight;
out vec2 uv;
out vec4 color;
void main() {
    uv = texel;
    color = vec4(tint.rgb, 1.0) * tint.a * Presence(deckHeight - position.y);
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view BLENDED_FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(atlas, uv) * color; })";

constexpr std::string_view BLENDED_FLAT_SHADER = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

}  // namespace

BlendedPass::BlendedPass()
    : flat(WithHaze(BLENDED_VERTEX_SHADER), BLENDED_FLAT_SHADER),
      textured(WithHaze(BLENDED_VERTEX_SHADER), BLENDED_FRAGMENT_SHADER),
      buffer(sizeof(Vertex), {{3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                              {2, VertexAttribute::Type::Float, offsetof(Vertex, uv)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}),
      atlas([] {}) {}  // The world's few sprites come nowhere near filling it.

void BlendedPass::Draw(DrawList& list, float deckHeight) {
    // Negating the distance puts the farthest first: 9 and 5 become -9 and -5. Being stable, the
    // sort keeps equal shapes in the order they were added.
    std::ranges::stable_sort(list.blendedShapes, {},
                             [](auto& shape) { return std::pair(shape.queue, -shape.distance); });
    indices.clear();
    runs.clear();
    for (const DrawList::BlendedShape& shape : list.blendedShapes) Add(list, shape);
    buffer.Upload(list.blendedVertices, indices);

    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    Gpu::SetBackFaceCulling(false);
    atlas.texture().Bind();
    // Uniforms belong to a program, so both get theirs before the runs switch between them.
    for (const Shader* shader : {&flat, &textured}) {
        shader->Use();
        shader->SetMatrix("worldToClip", list.view().worldToClip());
        shader->Set("deckHeight", deckHeight);
    }
    for (const Run& run : runs) {
        (run.isTextured ? textured : flat).Use();
        Gpu::SetDepth(run.isOverlay ? Gpu::Depth::Off : Gpu::Depth::Test);
        buffer.Draw(run.firstIndex, run.indexCount);
    }
}

void BlendedPass::Add(DrawList& list, const DrawList::BlendedShape& shape) {
    const bool isTextured = !shape.sprite.empty();
    const bool isOverlay = shape.queue >= Material::OVERLAY_QUEUE;
    if (isTextured) PointIntoAtlas(list, shape);
    // Only neighbours may join, or the order would break: textured, flat, textured makes three
    // runs.
    if (runs.empty() || runs.back().isTextured != isTextured || runs.back().isOverlay != isOverlay) {
        runs.push_back({isTextured, isOverlay, indices.size(), 0});
    }
    const auto own = std::span(list.blendedIndices).subspan(shape.firstIndex, shape.indexCount);
    indices.insert(indices.end(), own.begin(), own.end());
    runs.back().indexCount += own.size();
}

void BlendedPass::PointIntoAtlas(DrawList& list, const DrawList::BlendedShape& shape) {
    const Sprite sprite{std::string(shape.sprite)};
    const bool isMissing = atlas.NativeSize(sprite).x <= 0;
    const Rect region = isMissing ? Rect{} : atlas.SpriteRegion(sprite, shape.pixelWidth).uv;
    // The quad's first index names its first corner, and AddCorners stores the four in a row.
    for (Vertex& corner : std::span(list.blendedVertices).subspan(list.blendedIndices[shape.firstIndex], 4)) {
        corner.uv = region.At(corner.uv);
        // All zeros add nothing under premultiplied blending, so a sprite without a size stays
        // invisible.
        if (isMissing) corner.color = {};
    }
}

}  // namespace Engine
