/*
 * Queues triangles and hands them to the GPU in the order they came. Add merges consecutive calls
 * with the same texture and clip into one run; Flush uploads everything at once and draws run by
 * run. Begin must have named a target before there is anything to flush, and target and textures
 * must live until then, as only their addresses are kept.
 */
#include "engine/draw2d/Batch.h"

#include <cmath>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/RenderTarget.h"

namespace Engine {
namespace {

constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform vec2 targetSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = texel;
    color = tint;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr std::string_view FLAT_SHADER = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// Rounds the edges and not the size, so that clips sharing an edge meet without a gap or an
// overlap.
void Scissor(const Rect& clip) {
    const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = pixel(clip.min.x);
    const int y = pixel(clip.min.y);
    Gpu::SetScissor(x, y, pixel(clip.max.x) - x, pixel(clip.max.y) - y);
}

}  // namespace

Batch::Batch()
    : textured(VERTEX_SHADER, TEXTURED_SHADER),
      flat(VERTEX_SHADER, FLAT_SHADER),
      buffer(sizeof(Vertex), {{2, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                              {2, VertexAttribute::Type::Float, offsetof(Vertex, uv)},
                              {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}) {}

void Batch::Begin(const RenderTarget& newTarget) {
    target = &newTarget;
}

void Batch::Add(const Texture* texture, const Rect& clip, std::span<const Vertex> corners,
                std::span<const std::uint32_t> triangles) {
    if (clip.isEmpty()) return;
    // Only the last run can be extended. Joining an earlier one would change what is painted over
    // what.
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip) {
        runs.push_back({texture, clip, indices.size(), 0});
    }
    // Callers count indices from their own first vertex; adding the vertices already queued makes
    // them valid in the shared buffer.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
    runs.back().indexCount += triangles.size();
}

void Batch::Flush() {
    if (runs.empty()) return;
    target->Bind();
    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
    // Uniforms belong to a shader, so both need the target's size before the runs switch between
    // them.
    for (const Shader* shader : {&flat, &textured}) {
        shader->Use();
        shader->Set("targetSize", static_cast<float>(target->width()), static_cast<float>(target->height()));
    }
    buffer.Upload(vertices, indices);
    for (const Run& run : runs) {
        (run.texture ? textured : flat).Use();
        if (run.texture) run.texture->Bind();
        Scissor(run.clip);
        buffer.Draw(run.firstIndex, run.indexCount);
    }
    Gpu::ClearScissor();
    // The target stays set, so a flush in the middle of a frame can be followed by more calls to
    // Add.
    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace Engine
