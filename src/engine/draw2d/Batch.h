#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw2d/Rect.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/VertexBuffer.h"

namespace Engine {

class RenderTarget;
class Texture;

// Collects 2D triangles and draws them in order, in one call for each run that shares a texture and a clip.
// Both shaders are as short as can be, since without a GPU every instruction is paid for on every pixel.
class Batch {
public:
    struct Vertex {
        Vec2 position;  // pixels, origin bottom left
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  // premultiplied
    };

    Batch();

    void Begin(const RenderTarget& target);
    // Without a texture the vertices' colours are drawn as they are.
    void Add(const Texture* texture, const Rect& clip, std::span<const Vertex> corners,
             std::span<const std::uint32_t> triangles);
    void Flush();

private:
    struct Run {
        const Texture* texture;
        Rect clip;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    Shader textured;
    Shader flat;
    VertexBuffer buffer;
    const RenderTarget* target = nullptr;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace Engine
