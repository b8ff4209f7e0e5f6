/*
 * Puts a sky behind a picture of the world in two independent steps. DrawClouds blends cloud
 * sprites behind what the bound target already holds, while Draw fills a target with a coarse grid
 * of sky colours and has the fragment shader lay the world's texture over it. The constructor
 * builds the grid's positions and indices once, and each Draw only recolours the vertices and
 * uploads them again. Both steps measure in half screen heights from the centre, so sky and clouds
 * keep their proportions at any aspect ratio.
 */
#include "engine/render/pipeline/SkyPass.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

// Places in the sky are measured from the screen's centre, in half screen heights.
constexpr Vec2 SUN_GLOW_CENTRE{-0.48f, 0.73f};
constexpr float SUN_GLOW_RADIUS = 0.75f;
constexpr Color SUN_GLOW = Color::Hex(0xFFF8DC, 0.3f);
constexpr uint32_t GRID_CELLS = 8;

struct Cloud {
    Vec2 place;
    float width;  // larger ones are nearer: they drift and pass faster
    float opacity;
};

constexpr Vec2 CLOUD_FIELD{4.6f, 2.8f};  // repeats beyond this
constexpr Cloud CLOUDS[] = {
    {{-0.38f, 0.66f}, 0.42f, 0.9f}, {{0.4f, 0.24f}, 0.46f, 0.65f},  {{-0.46f, -0.1f}, 0.5f, 0.65f},
    {{0.25f, -0.78f}, 0.7f, 1},     {{-0.4f, -0.95f}, 0.62f, 1},    {{0.2f, 1.2f}, 0.55f, 0.8f},
    {{1.05f, 0.7f}, 0.5f, 0.8f},    {{1.2f, -0.4f}, 0.66f, 0.9f},   {{1.85f, 0.15f}, 0.44f, 0.7f},
    {{2.1f, -0.85f}, 0.6f, 1},      {{-1.15f, 0.3f}, 0.56f, 0.8f},  {{-1.3f, -0.65f}, 0.68f, 0.9f},
    {{-1.9f, 0.8f}, 0.46f, 0.7f},   {{-2.0f, -0.2f}, 0.52f, 0.75f}, {{-0.9f, 1.25f}, 0.6f, 0.8f},
};
constexpr float CLOUD_ASPECT = 0.5f;
constexpr float CLOUD_DRIFT = 0.016f;    // of its own width, a second
constexpr float CLOUD_PARALLAX = 0.12f;  // of its own width, for each unit that the view travels

constexpr std::string_view SKY_VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 tint;
out vec4 color;
void main() {
    color = tint;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// The world's colour is added unscaled, so it must already be multiplied by its alpha: at alpha
// 0.25, three quarters of the sky is added to it. Texels are fetched by pixel position, so the
// world's texture must match the target's size.
constexpr std::string_view SKY_FRAGMENT_SHADER = R"(
uniform sampler2D world;
in vec4 color;
out vec4 result;
void main() {
    vec4 front = texelFetch(world, ivec2(gl_FragCoord.xy), 0);
    result = front + color * (1.0 - front.a);
})";

Color SkyAt(Vec2 place, const Environment& environment) {
    const Color sky =
        Lerp(environment.skyMiddle, place.y > 0 ? environment.skyTop : environment.skyBottom, std::abs(place.y));
    // Falls evenly from 1 at the glow's centre to 0 at its radius: at a distance of 0.375 it is
    // 0.5, which mixes in 0.5 * 0.3 = 0.15 of the glow.
    const float glow = Clamp01(1 - glm::distance(place, SUN_GLOW_CENTRE) / SUN_GLOW_RADIUS);
    // Mixed with the sky's own light, or a dark sky would turn grey.
    return Lerp(sky, Lerp(SUN_GLOW, environment.skyBottom, 0.6f), glow * SUN_GLOW.a).WithAlpha(1);
}

}  // namespace

SkyPass::SkyPass(BlendedPass& blended)
    : blended(blended),
      shader(SKY_VERTEX_SHADER, SKY_FRAGMENT_SHADER),
      grid(sizeof(Vertex), {{2, VertexAttribute::Type::Float, offsetof(Vertex, position)},
                            {4, VertexAttribute::Type::Byte, offsetof(Vertex, color)}}) {
    // Eight cells a side need nine points. A point outside the first row and column closes the
    // cell towards its lower neighbours: point 10 lies at (-0.75, -0.75) and adds triangles 10, 9,
    // 1 and 1, 9, 0.
    constexpr uint32_t ROW = GRID_CELLS + 1;
    for (uint32_t i = 0; i < ROW * ROW; ++i) {
        vertices.push_back({Vec2(i % ROW, i / ROW) * (2.0f / GRID_CELLS) - 1.0f, {}});
        if (i % ROW > 0 && i >= ROW) indices.insert(indices.end(), {i, i - 1, i - ROW, i - ROW, i - 1, i - ROW - 1});
    }
}

void SkyPass::Draw(const Texture& world, const View& view, const Environment& environment, const RenderTarget& target) {
    target.Bind();
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetBackFaceCulling(false);
    // The grid covers the whole target and the shader does the mixing itself, so nothing needs
    // clearing or blending.
    Gpu::SetBlend(Gpu::Blend::Off);
    // At 1600 by 800 pixels this is (2, 1), which stretches clip space to half screen heights.
    const Vec2 halfSize = view.pixels / view.pixels.y;
    for (Vertex& vertex : vertices) vertex.color = Pack(SkyAt(vertex.position * halfSize, environment));
    grid.Upload(vertices, indices);
    world.Bind();
    shader.Use();
    grid.Draw(0, indices.size());
}

void SkyPass::DrawClouds(const View& view, const Environment& environment) {
    // Along the world's axes, so that turning the view on the spot leaves the clouds alone.
    const Vec3 focus = view.ScreenToGround(view.pixels / 2.0f, environment.deckHeight);
    // Where the middle of the screen meets no ground, the clouds merely drift.
    const Vec2 travelled = IsFinite(focus) ? Vec2(focus.x - focus.z, focus.x + focus.z) / 2.0f : Vec2();
    const Vec2 shift = Vec2(Time::time() * CLOUD_DRIFT, 0) - travelled * CLOUD_PARALLAX;

    clouds.Begin({.halfHeight = 1, .pixels = view.pixels});
    for (const Cloud& cloud : CLOUDS) {
        // Wraps about the centre: with a field 4.6 wide, an x of 2.4 becomes 4.7, then 0.1, and
        // ends at -2.2.
        const Vec2 place = glm::mod(cloud.place + shift * cloud.width + CLOUD_FIELD / 2.0f, CLOUD_FIELD);
        const SpriteQuad quad{Vec3(place - CLOUD_FIELD / 2.0f, -cloud.width), Axis::RIGHT * cloud.width,
                              Axis::UP * cloud.width * CLOUD_ASPECT,
                              environment.clouds.WithAlpha(environment.clouds.a * cloud.opacity)};
        clouds.AddSprite(environment.cloudSprite, quad, Material::OVERLAY_QUEUE);
    }
    // The height passed as the deck's is -2.8, well under the lowest cloud centre at -1.4.
    blended.Draw(clouds, -CLOUD_FIELD.y, Gpu::Blend::Behind);
}

}  // namespace Engine
