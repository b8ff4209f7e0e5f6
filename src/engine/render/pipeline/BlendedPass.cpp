#include "engine/render/pipeline/BlendedPass.h"

#include <algorithm>

#include "engine/render/pipeline/Haze.h"

namespace Engine {
namespace {

using Vertex = DrawList::BlendedVertex;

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
void main() { result = uv.x < -0.5 ? color : texture(atlas, uv) * color; })";

}  // namespace

BlendedPass::BlendedPass()
    : shader(WithHaze(BLENDED_VERTEX_SHADER), BLENDED_FRAGMENT_SHADER),
      buffer(sizeof(Vertex), {{3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                              {2, VertexAttribute::Type::Float, offsetof(Vertex, uv)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}),
      atlas([] {}) {}  // The world's few sprites come nowhere near filling it.

void BlendedPass::Draw(DrawList& list, float deckHeight, Gpu::Blend blend) {
    std::ranges::stable_sort(list.blendedShapes, {},
                             [](auto& shape) { return std::pair(shape.queue, -shape.distance); });
    indices.clear();
    size_t depthTested = 0;
    for (const DrawList::BlendedShape& shape : list.blendedShapes) {
        if (!shape.sprite.empty()) PointIntoAtlas(list, shape);
        const auto own = std::span(list.blendedIndices).subspan(shape.firstIndex, shape.indexCount);
        indices.insert(indices.end(), own.begin(), own.end());
        if (shape.queue < Material::OVERLAY_QUEUE) depthTested = indices.size();
    }
    buffer.Upload(list.blendedVertices, indices);

    Gpu::SetBlend(blend);
    Gpu::SetBackFaceCulling(false);
    atlas.texture().Bind();
    shader.Use();
    shader.SetMatrix("worldToClip", list.view().worldToClip());
    shader.Set("deckHeight", deckHeight);
    Gpu::SetDepth(Gpu::Depth::Test);
    buffer.Draw(0, depthTested);
    Gpu::SetDepth(Gpu::Depth::Off);
    buffer.Draw(depthTested, indices.size() - depthTested);
}

void BlendedPass::PointIntoAtlas(DrawList& list, const DrawList::BlendedShape& shape) {
    const Sprite sprite{std::string(shape.sprite)};
    const bool isMissing = atlas.NativeSize(sprite).x <= 0;
    const Rect region = isMissing ? Rect{} : atlas.SpriteRegion(sprite, shape.pixelWidth).uv;
    for (Vertex& corner : std::span(list.blendedVertices).subspan(list.blendedIndices[shape.firstIndex], 4)) {
        corner.uv = region.At(corner.uv);
        if (isMissing) corner.color = {};
    }
}

}  // namespace Engine
