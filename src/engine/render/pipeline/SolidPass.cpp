#include "engine/render/pipeline/SolidPass.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/Haze.h"

namespace Engine {
namespace {

// A face has only two colours, in the sun and out of it. Both are worked out here, so that a pixel only picks.
constexpr std::string_view VERTEX_SHADER = R"(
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
out vec4 sunlitAndDepth;
out vec4 shadedAndCellX;
out vec4 shadowPointAndCellZ;

const float CELLS_PER_UNIT = 3.0;
const float SHADE_SATURATION = 0.22;

vec3 Light(vec3 base, vec3 normal, float lit) {
    float brightest = max(base.r, max(base.g, base.b));
    vec3 rich = base - (brightest - base) * base * SHADE_SATURATION * (1.0 - min(lit, 1.0));
    vec3 skylight = shade * (1.0 + 0.07 * normal.y - 0.06 * dot(normal, screenRight));
    return min(rich * mix(skylight, vec3(1.0), lit), 1.0);
}

void main() {
    vec3 normal = normalize(normalAndSelfLit.xyz * 2.0 - 1.0);
    vec3 base = colorAndChecker.rgb;
    float lit = pow(max(dot(normal, sun), 0.0) / sun.y, 0.75);
    vec2 cell = (position.xz * CELLS_PER_UNIT / 2.0) * colorAndChecker.a + 0.001;
    // Looked up a little off the face, which would otherwise shadow itself.
    vec3 shadowPoint = (worldToShadowMap * vec4(position + normal * shadowTexel * 1.6, 1.0)).xyz * 0.5 + 0.5;

    sunlitAndDepth = vec4(mix(Light(base, normal, lit), base, normalAndSelfLit.w), deckHeight - position.y);
    shadedAndCellX = vec4(mix(Light(base, normal, 0.0), base, normalAndSelfLit.w), cell.x);
    shadowPointAndCellZ = vec4(shadowPoint, cell.y);
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform sampler2DShadow shadowMap;
uniform vec3 haze;
in vec4 sunlitAndDepth;
in vec4 shadedAndCellX;
in vec4 shadowPointAndCellZ;
out vec4 result;

const float DEEP_SHADOW_RELIEF = 0.62;

void main() {
    float depth = sunlitAndDepth.w;
    float relief = clamp((depth - 0.15) * 2.0, 0.0, 1.0) * DEEP_SHADOW_RELIEF;
    float inSun = mix(texture(shadowMap, shadowPointAndCellZ.xyz), 1.0, relief);
    vec3 color = mix(shadedAndCellX.rgb, sunlitAndDepth.rgb, inSun);

    bool isDarkCell = (fract(shadedAndCellX.w) < 0.5) != (fract(shadowPointAndCellZ.w) < 0.5);
    color *= isDarkCell ? 0.89 + 0.085 * color : vec3(1.0);
    result = vec4(mix(color, haze, Haze(depth)), 1.0) * Presence(depth);
})";

}  // namespace

SolidPass::SolidPass() : shader(VERTEX_SHADER, WithHaze(FRAGMENT_SHADER)) {}

void SolidPass::Draw(const DrawList& list, const Environment& environment, const RenderTarget& target) {
    const View& view = list.view();
    Gpu::SetBlend(Gpu::Blend::Off);
    solids.Update(list);
    shadows.Update(solids, view, environment);

    target.Clear();
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    Gpu::SetBackFaceCulling(true);
    shadows.texture().Bind();
    shader.Use();
    shader.SetMatrix("worldToClip", view.worldToClip());
    shader.SetMatrix("worldToShadowMap", shadows.worldToMap());
    shader.Set("shadowTexel", shadows.texelSize());
    shader.Set("sun", glm::normalize(environment.sun));
    shader.Set("shade", environment.shade.r, environment.shade.g, environment.shade.b);
    shader.Set("haze", environment.haze.r, environment.haze.g, environment.haze.b);
    shader.Set("screenRight", view.right());
    shader.Set("deckHeight", environment.deckHeight);
    solids.moving().DrawSeen(view);
    solids.still().DrawSeen(view);
}

}  // namespace Engine
