/*
 * Turns an effect into particle styles, and those into particle systems. LayersOf lists the
 * styles, some of them made by shared recipes such as Flash and Sparks. AddEffect makes the first
 * style the system that it returns and hangs the others below it, while PlayEffect does the same
 * on a short-lived object and starts it at once. Weather goes another way: WeatherOf gives a
 * single style, and the emitter moves itself to the view when it is submitted. What a style leaves
 * out keeps the default of ParticleStyle.
 */
#include "course/art/Effects.h"

#include "course/art/Paints.h"
#include "engine/render/Environment.h"
#include "engine/render/pipeline/DrawList.h"

namespace Golf::Art {
namespace {

using Layers = std::vector<ParticleStyle>;

constexpr const char* DOT = "effects/circle";
constexpr const char* GLOW = "effects/glow";
constexpr const char* RING = "effects/ring";
constexpr const char* SPARKLE = "effects/sparkle";
constexpr const char* SHARD = "world/shard";
constexpr const char* CHIP = "world/chip";
constexpr const char* PETAL = "world/petal";

constexpr Color PALE_GOLD = 0xFFF3B0_rgb;
constexpr Color FOAM = 0xC8EEFF_rgb;
constexpr Color SHIELD_BLUE = 0x55C4FF_rgb;
constexpr Color SAND_GRAIN = 0xE0A850_rgb;

// clang-format off
ParticleStyle Flash(Color color, float size) {
    return {.sprites = {GLOW}, .colors = {color}, .burst = 1, .lifetime = {0.3f}, .size = {size}, .endScale = 1.4f,
            .fadeOut = 0.8f};
}

ParticleStyle Ripple(Color color, float size, float seconds) {
    // `size` is the width at the end: a ripple of 0.5 starts at 0.125 and grows fourfold.
    return {.sprites = {RING}, .colors = {color}, .burst = 1, .lifetime = {seconds}, .size = {size / 4}, .endScale = 4,
            .fadeOut = 0.8f, .liesFlat = true};
}

ParticleStyle Sparks(Color color, int count) {
    return {.sprites = {SPARKLE}, .colors = {WHITE, color}, .burst = count, .lifetime = {0.4f, 0.65f},
            .speed = {0.9f, 1.6f}, .elevation = {-5, 80}, .drag = 5, .size = {0.07f, 0.13f}, .endScale = 0.2f};
}

Layers Shatter(Color color) {
    // The shards come first, so they become the system that AddEffect returns; flash, ripple and
    // sparks hang below it.
    return {{.sprites = {SHARD}, .colors = {color, Lerp(color, WHITE, 0.5f)}, .burst = 16, .lifetime = {0.5f, 0.8f},
             .speed = {1, 2.2f}, .elevation = {25, 85}, .gravity = 4.5f, .drag = 1, .size = {0.07f, 0.14f},
             .endScale = 0.5f, .spin = {200, 600}},
            Flash(Lerp(color, WHITE, 0.5f), 0.8f), Ripple(color, 0.8f, 0.4f), Sparks(color, 6)};
}

// The list must hold at least one style, because AddEffect takes the first without a test. A style
// with `burst` throws its particles at once, one with `rate` sheds them per second.
Layers LayersOf(Effect effect) {
    switch (effect) {
        case Effect::Puff:
            return {{.sprites = {DOT}, .colors = {WHITE.WithAlpha(0.85f)}, .burst = 6, .lifetime = {0.25f, 0.4f},
                     .speed = {0.5f, 0.9f}, .elevation = {5, 50}, .drag = 6, .size = {0.05f, 0.09f}, .endScale = 0.3f}};
        case Effect::Sparkle: return {Sparks(GOLD, 9), Flash(PALE_GOLD, 0.5f)};
        case Effect::Splash:
            return {{.sprites = {DOT}, .colors = {WHITE, FOAM}, .burst = 18, .lifetime = {0.4f, 0.6f},
                     .speed = {1, 1.9f}, .elevation = {58, 85}, .gravity = 6, .size = {0.03f, 0.065f}, .endScale = 0.5f},
                    Ripple(WHITE, 0.5f, 0.5f), Ripple(FOAM, 0.75f, 0.9f)};
        case Effect::CrystalBurst: return Shatter(HAZARD_PINK);
        case Effect::ShieldHit: {
            Layers layers = Shatter(HAZARD_PINK);
            // At 1.1 wide, the blue ring runs out beyond the pink one of Shatter, which ends at
            // 0.8.
            layers.push_back(Ripple(SHIELD_BLUE, 1.1f, 0.5f));
            return layers;
        }
        case Effect::DoorTouch: return {Sparks(DOOR_TEAL, 6), Flash(DOOR_TEAL, 0.4f)};
        case Effect::DoorBurst: return Shatter(DOOR_TEAL);
        case Effect::Confetti:
            return {{.sprites = {CHIP}, .colors = {GOLD, CORAL, SHIELD_BLUE, 0x8BE847_rgb, 0xB58BFF_rgb, WHITE},
                     .burst = 60, .lifetime = {1, 1.6f}, .speed = {2, 5}, .elevation = {58, 90}, .gravity = 1.1f,
                     .drag = 3, .size = {0.05f, 0.085f}, .spin = {200, 700}, .popIn = 0.05f, .fadeOut = 0.25f},
                    Sparks(GOLD, 10), Ripple(WHITE, 1.1f, 0.55f)};
        case Effect::WaterTrail:
            return {{.sprites = {DOT}, .colors = {WHITE, FOAM}, .rate = 36, .lifetime = {0.25f, 0.4f},
                     .speed = {0.5f, 1}, .elevation = {35, 75}, .gravity = 5, .size = {0.02f, 0.045f}},
                    {.sprites = {RING}, .colors = {WHITE.WithAlpha(0.8f)}, .rate = 14, .lifetime = {0.55f},
                     .size = {0.1f}, .endScale = 3, .fadeOut = 0.9f, .liesFlat = true}};
        case Effect::SandTrail:
            // Faint marks add up to a track. For a ball moving at 1 unit per second, 70 marks a
            // second lie 0.014 apart, so about five marks of 0.075 overlap at a point.
            return {{.sprites = {DOT}, .colors = {SAND_GRAIN.WithAlpha(0.22f)}, .rate = 70, .lifetime = {1.4f},
                     .size = {0.075f}, .popIn = 0, .fadeOut = 0.7f, .liesFlat = true}};
        case Effect::SandDust:
            return {{.sprites = {DOT}, .colors = {SAND_GRAIN, PALE_GOLD}, .rate = 30, .lifetime = {0.25f, 0.4f},
                     .radius = 0.04f, .speed = {0.3f, 0.8f}, .elevation = {30, 70}, .gravity = 3,
                     .size = {0.015f, 0.04f}}};
        case Effect::Magnet:
            // An end scale below 1 makes the rings close in, from 1 wide to 0.12.
            return {{.sprites = {RING}, .colors = {GOLD.WithAlpha(0.8f), WHITE.WithAlpha(0.7f)}, .rate = 2.5f,
                     .lifetime = {1.1f}, .size = {1}, .endScale = 0.12f, .popIn = 0, .fadeOut = 0.2f, .fadeIn = 0.6f,
                     .liesFlat = true, .followsEmitter = true},
                    {.sprites = {SPARKLE}, .colors = {GOLD, WHITE}, .rate = 10, .lifetime = {0.7f}, .radius = 0.5f,
                     .speed = {-0.62f}, .elevation = {0, 25}, .size = {0.05f, 0.08f}, .popIn = 0.4f,
                     .followsEmitter = true}};
        case Effect::Vanish:
            // The burst fills the cloud at once; the rate then keeps it up until Stop.
            return {{.sprites = {SPARKLE}, .colors = {WHITE, GOLD}, .burst = 8, .rate = 40, .lifetime = {0.4f, 0.6f},
                     .radius = 0.25f, .speed = {0.3f, 0.9f}, .drift = {0, 1.2f, 0}, .size = {0.22f, 0.38f},
                     .endScale = 0.2f, .followsEmitter = true},
                    {.sprites = {GLOW}, .rate = 8, .lifetime = {0.4f}, .size = {1.2f}, .followsEmitter = true}};
        case Effect::Teleport:
            // Drift alone lifts a mote by 0.36 * 0.9 = 0.32 to 0.36 * 1.3 = 0.47 before it ends.
            return {{.sprites = {SPARKLE, DOT}, .colors = {WHITE, 0xD9C2FF_rgb}, .rate = 8, .lifetime = {0.9f, 1.3f},
                     .radius = 0.15f, .elevation = {0}, .drift = {0, 0.36f, 0}, .size = {0.025f, 0.055f},
                     .endScale = 0.4f}};
        case Effect::DoorWall:
            return {{.sprites = {SPARKLE}, .colors = {DOOR_TEAL, WHITE}, .rate = 7, .lifetime = {0.9f, 1.4f},
                     .area = {1, 0.2f, 0.2f}, .drift = {0, 0.25f, 0}, .size = {0.04f, 0.075f}, .popIn = 0.3f}};
        case Effect::Twinkle:
            // 2.4 glints a second, living 0.7 to 1 s, keep about two in sight.
            return {{.sprites = {SPARKLE}, .rate = 2.4f, .lifetime = {0.7f, 1}, .radius = 0.19f, .elevation = {10, 60},
                     .size = {0.08f, 0.13f}, .endScale = 0.2f, .popIn = 0.35f, .followsEmitter = true}};
    }
    // Reached only by a value without a case, so a new Effect needs a case of its own.
    return {};
}

ParticleStyle WeatherOf(TrackSkinType skin) {
    ParticleStyle style{.lifetime = {4, 6}, .area = {9, 2, 9}, .speed = {0.02f, 0.1f}, .popIn = 0.15f, .fadeOut = 0.3f};
    // Fills in what differs between skins and returns a copy of the shared style. `size` is the
    // upper bound; the smallest particles are half of it.
    const auto carry = [&](const char* sprite, std::vector<Color> colors, float rate, float size, Vec3 drift) {
        style.sprites = {sprite};
        style.colors = std::move(colors);
        style.rate = rate;
        style.size = {size / 2, size};
        style.drift = drift;
        style.spin = {40, 160};
        return style;
    };
    switch (skin) {
        case TrackSkinType::Sand: return carry(DOT, {PALE_GOLD.WithAlpha(0.6f)}, 12, 0.022f, {0.4f, 0.02f, -0.2f});
        // The upward drift makes these rise, while snow and petals sink.
        case TrackSkinType::Canyon: return carry(GLOW, {PALE_GOLD, GOLD}, 10, 0.07f, {0.08f, 0.14f, 0});
        case TrackSkinType::Snow:
            // 60 a second for 4 to 6 s keeps about 300 flakes in the air. They sink 0.34 * 4 = 1.4
            // to 0.34 * 6 = 2 units, roughly the way from HEIGHT down to the deck.
            return carry(DOT, {WHITE.WithAlpha(0.85f), WHITE.WithAlpha(0.5f)}, 60, 0.032f, {0.08f, -0.34f, 0});
        default: return carry(PETAL, {0xFFC4D8_rgb, WHITE}, 5, 0.06f, {0.26f, -0.18f, -0.12f});
    }
}
// clang-format on

// Emits around the point that the view is on.
class Weather : public ParticleSystem {
public:
    void Submit(DrawList& list) override {
        const View& view = list.view();
        // The emitter is moved before the base class submits, so that it is handed over at its new
        // place. The middle of the screen is projected onto a level plane above the deck, not onto
        // the deck itself.
        transform().SetPosition(view.ScreenToGround(view.pixels / 2.0f, Environment::current().deckHeight + HEIGHT));
        ParticleSystem::Submit(list);
    }

private:
    static constexpr float HEIGHT = 1.4f;
};

}  // namespace

ParticleSystem& AddEffect(GameObject& parent, Effect effect, Vec3 localPosition) {
    const Layers layers = LayersOf(effect);
    ParticleSystem& system = AddParticles(parent, "Effect", layers.front(), localPosition);
    // With a single style the rest is empty, and no child is made.
    for (const ParticleStyle& style : std::span(layers).subspan(1)) {
        ParticleSystem& layer = AddParticles(system.gameObject(), "Layer", style);
        // The floor would cut a glow off along a straight line.
        if (style.sprites.front() == GLOW) layer.material.renderQueue = Material::OVERLAY_QUEUE;
    }
    return system;
}

void PlayEffect(Effect effect, Vec3 position) {
    constexpr float LONGEST_BURST = 2;  // seconds
    GameObject& holder = GameObject::Create("[Effect]");
    AddEffect(holder, effect, position).Play();
    // Suits bursts only: an effect that runs until Stop would be cut off after these two seconds.
    Destroy(holder, LONGEST_BURST);
}

void AddWeather(GameObject& parent, TrackSkinType skin) {
    auto& weather = parent.AddChild("Weather").AddComponent<Weather>();
    weather.style = WeatherOf(skin);
    // Set after the component was added, so it serves later enabling; the call to Play below
    // starts the first run.
    weather.playOnEnable = true;
    weather.Play();
}

}  // namespace Golf::Art
