#include "engine/render/pipeline/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

// Shadows look the same with 2048 texels a side, at 1.6 times the map's share of a course frame.
constexpr int SIDE = 1024;
constexpr Rect WHOLE_MAP{{0, 0}, {SIDE, SIDE}};
// While a course builds itself up everything moves, and one large copy is then cheaper.
constexpr size_t MOST_COPIES = 60;
constexpr float HEIGHT_REACH = 8;  // above and below the deck
// The band around the deck in which shadows are sure to be right.
constexpr float LOWEST_RECEIVER = -1;
constexpr float HIGHEST_RECEIVER = 1;
// The map covers this much more than it must, so that the view can travel before it is drawn again.
constexpr float SLACK = 1.4f;
constexpr float MOST_SLACK = 2.2f;
constexpr float SIDE_STEP = 2;  // keeps the texels on one grid, so that edges do not jump when it is

constexpr std::string_view SHADOW_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToMap;
void main() { gl_Position = worldToMap * vec4(position, 1.0); })";

constexpr std::string_view SHADOW_FRAGMENT_SHADER = "void main() {}";

// Slides a point along the sun's ray onto the deck: gives its x and z there, and its height.
Mat4 AlongSunlight(const Environment& environment) {
    const Vec2 slope = Vec2(environment.sun.x, environment.sun.z) / environment.sun.y;
    const Vec4 perHeight(-slope, 1, 0);
    return {Vec4(1, 0, 0, 0), perHeight, Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1) - perHeight * environment.deckHeight};
}

Rect Footprint(const View& view, const Environment& environment) {
    constexpr float ENDLESS = std::numeric_limits<float>::max();
    const Mat4 toDeck = AlongSunlight(environment);
    Rect area{Vec2(ENDLESS), Vec2(-ENDLESS)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        for (const float height : {LOWEST_RECEIVER, HIGHEST_RECEIVER}) {
            const Vec3 seen = view.ScreenToGround(corner * view.pixels, environment.deckHeight + height);
            const Vec2 point = toDeck * Vec4(IsFinite(seen) ? seen : view.position, 1);
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
    }
    return area;
}

}  // namespace

ShadowMap::Layer::Layer() : heights(SIDE, SIDE, Texture::Format::Depth), target(RenderTarget::Depths(heights)) {}

ShadowMap::ShadowMap() : shader(SHADOW_VERTEX_SHADER, SHADOW_FRAGMENT_SHADER) {}

float ShadowMap::texelSize() const {
    return covered.width() / SIDE;
}

void ShadowMap::Update(const SolidBatches& solids, const View& view, const Environment& environment) {
    Cover(Footprint(view, environment));
    const Mat4 deckToMap = glm::inverse(Trs({covered.centre(), 0}, {}, {covered.size() / 2.0f, -HEIGHT_REACH}));
    const Mat4 wanted = deckToMap * AlongSunlight(environment);
    const bool hasMoved = std::exchange(projection, wanted) != wanted;
    solids.still().hasCasters() ? RestoreStill(solids, hasMoved) : whole.target.Clear();

    stale.clear();
    for (const MeshInstance* instance : solids.moving().members()) {
        if (instance->castsShadow) stale.push_back(TexelsUnder(*instance));
    }
    if (stale.size() > MOST_COPIES) stale = {WHOLE_MAP};
    BeginDrawing(whole.target);
    solids.moving().DrawCasters();
}

void ShadowMap::RestoreStill(const SolidBatches& solids, bool hasMoved) {
    if (std::exchange(drawnEdition, solids.edition()) != solids.edition() || hasMoved || !still) {
        if (!still) still = std::make_unique<Layer>();
        still->target.Clear();
        BeginDrawing(still->target);
        solids.still().DrawCasters();
        stale = {WHOLE_MAP};
    }
    for (const Rect& texels : stale) {
        const glm::ivec2 corner = texels.min;
        const glm::ivec2 size = texels.size();
        if (!texels.isEmpty()) still->target.CopyDepthsTo(whole.target, corner.x, corner.y, size.x, size.y);
    }
}

void ShadowMap::Cover(const Rect& needed) {
    const float least = std::max({needed.width(), needed.height(), SIDE_STEP});
    if (covered.Contains(needed.min) && covered.Contains(needed.max) && covered.width() <= least * MOST_SLACK) return;
    const float side = std::ceil(least * SLACK / SIDE_STEP) * SIDE_STEP;
    const float texel = side / SIDE;
    covered = Rect::Around(glm::round(needed.centre() / texel) * texel, Vec2(side));
}

Rect ShadowMap::TexelsUnder(const MeshInstance& instance) const {
    const Vec2 centre = projection * Vec4((instance.min + instance.max) / 2.0f, 1);
    Vec2 reach;
    for (int axis = 0; axis < 3; ++axis) {
        reach += glm::abs(Vec2(projection[axis])) * ((instance.max[axis] - instance.min[axis]) / 2);
    }
    const Rect texels{glm::floor((centre - reach + 1.0f) * (SIDE / 2.0f)),
                      glm::ceil((centre + reach + 1.0f) * (SIDE / 2.0f))};
    return texels.Intersection(WHOLE_MAP);
}

void ShadowMap::BeginDrawing(const RenderTarget& into) const {
    into.Bind();
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    Gpu::SetBackFaceCulling(true);
    shader.Use();
    shader.SetMatrix("worldToMap", projection);
}

}  // namespace Engine
