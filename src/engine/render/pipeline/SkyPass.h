#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/pipeline/BlendedPass.h"

namespace Engine {

// Fills a target with the sky and its clouds, and lays the picture of the world over them.
class SkyPass {
public:
    explicit SkyPass(BlendedPass& blended);

    void Draw(const Texture& world, const View& view, const Environment& environment, const RenderTarget& target);

private:
    struct Vertex {
        Vec2 position;  // clip space
        PackedColor color;
    };

    void FillGrid(const Environment& environment, float aspect);
    void DrawClouds(const View& view, const Environment& environment);

    BlendedPass& blended;
    Shader gradient;
    Shader overlay;
    VertexBuffer grid;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    DrawList clouds;
};

}  // namespace Engine
