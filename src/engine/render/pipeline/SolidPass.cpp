/*
 * Draws the opaque meshes into a cleared target, in one round for faces that the sun may reach and
 * one for the rest. Draw first sorts the meshes into still and moving buffers, then brings the
 * shadow map up to date from them, and only then turns to the target. Both rounds share a vertex
 * shader that works out a sunlit and a shaded colour; the first round's fragment shader mixes them
 * by the shadow map, and the second's takes the shaded one.
 */
#include "engine/render/pipeline/SolidPass.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/Haze.h"

namespace Engine {
namespace {

// A face has only two colours, in the sun and out of it. Both are worked out here, haze and all, so that a pixel
// only picks. A face that sinks into the haze should therefore be cut into bands.
constexpr std::string_view SOLID_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndSelfLit;
layout(location = 2) in vec4 colorAndChecker;
uniform mat4 worldToClip;
uniform mat4 worldToShadowMap;
uniform float shadowTexel;
uniform vec3 sun;
uniform vec3 shade;
uniform vec3 screenRight;
uniform float deckHeight;
uniform vec3 haze;
out vec4 sunlit;
out vec4 shadedAndCellX;
out vec4 shadowPointAndCellZ;

const float CELLS_PER_UNIT = 3.0;
const float SHADE_SATURATION = 0.22;
const float DEEP_SHADOW_RELIEF = 0.62;

vec3 Light(vec3 base, vec3 normal, float lit) {
    float brightest = max(base.r, max(base.g, base.b));
    vec3 rich = base - (brightest - base) * base * SHADE_SATURATION * (1.0 - min(lit, 1.0));
    vec3 skylight = shade * (1.0 + 0.07 * normal.y - 0.06 * dot(normal, screenRight));
    return mix(min(rich * mix(skylight, vec3(1.0), lit), 1.0), base, normalAndSelfLit.w);
}

void main() {
    // What reaches below the haze is squashed flat, and costs no pixels.
    vec3 point = vec3(position.x, max(position.y, deckHeight - GONE), position.z);
    float depth = deckHeight - point.y;
    vec3 normal = normalize(normalAndSelfLit.xyz * 2.0 - 1.0);
    float lit = pow(max(dot(normal, sun), 0.0) / sun.y, 0.75);
    float litInShadow = lit * smoothstep(0.15, 0.65, depth) * DEEP_SHADOW_RELIEF;
    vec2 cell = (point.xz * CELLS_PER_UNIT / 2.0) * colorAndChecker.a + 0.001;
    // Looked up a little off the face, which would otherwise shadow itself.
    vec3 shadowPoint = (worldToShadowMap * vec4(point + normal * shadowTexel * 1.6, 1.0)).xyz * 0.5 + 0.5;

    sunlit = vec4(mix(Light(colorAndChecker.rgb, normal, lit), haze, Haze(depth)), Presence(depth));
    shadedAndCellX = vec4(mix(Light(colorAndChecker.rgb, normal, litInShadow), haze, Haze(depth)), cell.x);
    shadowPointAndCellZ = vec4(shadowPoint, cell.y);
    gl_Position = worldToClip * vec4(point, 1.0);
})";

// The shadow's look-up is a good part of a pixel's price, and faces that the sun cannot reach go without it.
std::string SolidFragmentShader(bool isSunless) {
    // Faces turned from the sun have a `lit` of 0 in both colours, so taking the shaded one loses
    // nothing. On the checker, a dark cell turns 0.5 into 0.5 * (0.89 + 0.0425), about 0.466; a
    // checker of 0 leaves both cell coordinates at 0.001, and no cell is dark. The result is
    // multiplied by its alpha, ready to be laid over a sky.
    return std::string(isSunless ? "" : "uniform sampler2DShadow shadowMap;\n")
        .append(R"(
in vec4 sunlit;
in vec4 shadedAndCellX;
in vec4 shadowPointAndCellZ;
out vec4 result;
void main() {
    vec3 color = )")
        .append(isSunless ? "shadedAndCellX.rgb;"
                          : "mix(shadedAndCellX.rgb, sunlit.rgb, texture(shadowMap, shadowPointAndCellZ.xyz));")
        .append(R"(
    bool isDarkCell = (fract(shadedAndCellX.w) < 0.5) != (fract(shadowPointAndCellZ.w) < 0.5);
    result = vec4(isDarkCell ? color * (0.89 + 0.085 * color) : color, 1.0) * sunlit.a;
})");
}

}  // namespace

SolidPass::SolidPass()
    : shader(WithHaze(SOLID_VERTEX_SHADER), SolidFragmentShader(false)),
      sunlessShader(WithHaze(SOLID_VERTEX_SHADER), SolidFragmentShader(true)) {}

void SolidPass::Draw(const DrawList& list, const Environment& environment, const RenderTarget& target) {
    const View& view = list.view();
    // Alpha is stored as the shader gives it, for later compositing, not used to mix here.
    Gpu::SetBlend(Gpu::Blend::Off);
    // The shadow map is drawn from these batches, so they must be settled first.
    solids.Update(list, environment.sun);
    shadows.Update(solids, view, environment);

    target.Clear();
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    Gpu::SetBackFaceCulling(true);
    shadows.texture().Bind();
    for (const bool isSunless : {false, true}) {
        const Shader& own = isSunless ? sunlessShader : shader;
        // Uniforms belong to one program, so each shader needs the full set.
        own.Use();
        own.SetMatrix("worldToClip", view.worldToClip());
        own.SetMatrix("worldToShadowMap", shadows.worldToMap());
        own.Set("shadowTexel", shadows.texelSize());
        // The shader divides by the sun's height, so the sun must stand above the horizon. A floor
        // facing straight up then gets a `lit` of exactly 1, and a wall facing a low sun gets
        // more.
        own.Set("sun", glm::normalize(environment.sun));
        own.Set("shade", environment.shade.r, environment.shade.g, environment.shade.b);
        own.Set("haze", environment.haze.r, environment.haze.g, environment.haze.b);
        own.Set("screenRight", view.right());
        own.Set("deckHeight", environment.deckHeight);
        // Each triangle lies in just one group, so it is drawn by only one of the two shaders.
        solids.moving().DrawSeen(view, isSunless);
        solids.still().DrawSeen(view, isSunless);
    }
}

}  // namespace Engine
