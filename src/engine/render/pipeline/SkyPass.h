#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/pipeline/BlendedPass.h"

namespace Engine {

// Puts the clouds and the sky behind a finished picture of the world.
class SkyPass {
public:
    explicit SkyPass(BlendedPass& blended);

    // Behind whatever the bound target holds.
    void DrawClouds(const View& view, const Environment& environment);
    // Fills the target with the picture of the world over the sky.
    void Draw(const Texture& world, const View& view, const Environment& environment, const RenderTarget& target);

private:
    struct Vertex {
        Vec2 position;  // clip space
        PackedColor color;
    };

    BlendedPass& blended;
    Shader shader;
    VertexBuffer grid;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    DrawList clouds;
};

}  // namespace Engine
