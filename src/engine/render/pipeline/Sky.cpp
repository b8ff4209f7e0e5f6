#include "engine/render/pipeline/Sky.h"

#include <cmath>

#include "engine/core/Time.h"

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

Color SkyAt(Vec2 place, const Environment& environment) {
    const Color sky =
        Lerp(environment.skyMiddle, place.y > 0 ? environment.skyTop : environment.skyBottom, std::abs(place.y));
    const float glow = Clamp01(1 - glm::distance(place, SUN_GLOW_CENTRE) / SUN_GLOW_RADIUS);
    // Mixed with the sky's own light, or a dark sky would turn grey.
    return Lerp(sky, Lerp(SUN_GLOW, environment.skyBottom, 0.6f), glow * SUN_GLOW.a).WithAlpha(1);
}

void PaintClouds(Painter& painter, const View& view, const Environment& environment) {
    // Along the world's axes, so that turning the view on the spot leaves the clouds alone.
    const Vec3 focus = view.ScreenToGround(view.pixels / 2.0f, environment.deckHeight);
    const Vec2 travelled = IsFinite(focus) ? Vec2(focus.x - focus.z, focus.x + focus.z) / 2.0f : Vec2();
    const Vec2 shift = Vec2(Time::lookTime() * CLOUD_DRIFT, 0) - travelled * CLOUD_PARALLAX;

    const Sprite sprite(environment.cloudSprite);
    const float halfHeight = view.pixels.y / 2;
    for (const Cloud& cloud : CLOUDS) {
        const Vec2 place = glm::mod(cloud.place + shift * cloud.width + CLOUD_FIELD / 2.0f, CLOUD_FIELD);
        const Rect rect = Rect::Around(view.pixels / 2.0f + (place - CLOUD_FIELD / 2.0f) * halfHeight,
                                       Vec2(1, CLOUD_ASPECT) * (cloud.width * halfHeight));
        painter.state.tint = environment.clouds.WithAlpha(environment.clouds.a * cloud.opacity);
        painter.DrawSprite(rect, sprite, {.keepsAspect = false});
    }
    painter.state.tint = Color::White();
}

}  // namespace

void PaintSky(Painter& painter, const View& view, const Environment& environment) {
    painter.DrawBlend({{}, view.pixels}, GRID_CELLS,
                      [&](Vec2 pixel) { return SkyAt((2.0f * pixel - view.pixels) / view.pixels.y, environment); });
    PaintClouds(painter, view, environment);
}

}  // namespace Engine
