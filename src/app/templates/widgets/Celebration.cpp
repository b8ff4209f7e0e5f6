/*
 * Builds three effects for moments of success: turning rays, falling confetti and twinkling
 * sparkles. Rays and sparkles are put together from ready-made motions and clips. Confetti
 * computes the place of its flakes anew from the clip's time, so no state is carried from frame to
 * frame.
 */
#include "app/templates/widgets/Celebration.h"

#include <array>
#include <cmath>

#include "app/templates/kit/Kit.h"
#include "engine/core/Random.h"

namespace Golf::App {
namespace {

constexpr int CONFETTI_COUNT = 48;
constexpr float CONFETTI_RAIN_TIME = 600;  // longer than anyone looks
constexpr std::array CONFETTI_COLORS{Color::Hex(0xFFD83F), Color::Hex(0xFF6A8A), Theme::BLUE.top, Theme::GREEN.top,
                                     Theme::VIOLET.top};

// What sets one flake apart, drawn once at random and not changed later.
struct Flake {
    Node node;
    float across;    // share of the width
    float delay;     // seconds until it first appears
    float fallTime;  // seconds from top to bottom
    float spin;      // radians a second

    void Pose(float time, Vec2 area) const {
        constexpr float SWAY = 36, OVERSHOOT = 1.04f;
        // Before its delay a flake waits at the top, 0.52 of the height above the middle and so
        // just past the edge. With a delay of 1 and a fall of 4, time 7 gives 6 / 4 = 1.5, which
        // wraps to 0.5: halfway down on its second fall.
        const float fallen = Repeat(std::max(time - delay, 0.0f) / fallTime, 1);
        // The delay also shifts the phase, so flakes of equal spin do not sway in step.
        const float turn = spin * (time + delay);
        Transform& place = node.object().transform();
        place.SetLocalPosition(
            {(across - 0.5f) * area.x + SWAY * std::sin(turn / 2), (0.5f - fallen) * area.y * OVERSHOOT, 0});
        place.SetLocalEulerAngles({0, 0, turn * RAD_TO_DEG / 2});
        // The height swings between 0.4 and 1, which looks like a flake tumbling.
        place.SetLocalScale({1, 0.7f + 0.3f * std::cos(turn * 2), 1});
    }
};

}  // namespace

Node AddRays(Node parent, float size) {
    const Node rays = parent.Group("Rays");
    Motion::Spinning(rays.Icon("effects/rays", size).Tint(Color::Hex(0xEE9CFF, 0.8f)), 40);
    rays.Icon("effects/glow", size * 0.6f).Tint(Color::Hex(0xFFA47A, 0.95f));
    rays.Add<Animator>().Default(
        Clip().Scale(rays, {{0, 0.4f}, {0.6f, 1, Ease::OutCubic}}).Float(Motion::Alpha(rays), {{0, 0}, {0.4f, 1}}));
    return rays;
}

Node AddConfetti(Node parent) {
    const Node layer = parent.Layer("Confetti");
    RandomStream random;
    std::vector<Flake> flakes;
    for (int i = 0; i < CONFETTI_COUNT; ++i) {
        const float size = random.Range(22.0f, 38.0f);
        const Node node = i % 3 == 0 ? layer.Icon("effects/circle", size / 2) : layer.Icon("effects/confetti", size);
        // Shapes repeat after three flakes and colours after five, so circles come in all the
        // colours too.
        node.Tint(CONFETTI_COLORS[i % CONFETTI_COLORS.size()]);
        flakes.push_back(
            {node, random.Value(), random.Range(0.0f, 2.5f), random.Range(3.5f, 7.0f), random.Range(2.0f, 6.0f)});
    }
    // Captures copies, as the clip outlives this function. The layer's size is read on each call,
    // so the rain fits a layer that changes its size.
    const auto fall = [layer, flakes](float time) {
        for (const Flake& flake : flakes) flake.Pose(time, layer.rect().size());
    };
    layer.Add<Animator>().Default(Clip().Sampled(CONFETTI_RAIN_TIME, fall).Looping());
    return layer;
}

Node AddSparkles(Node parent, float size) {
    const Node group = parent.Group("Sparkles");
    // Places are shares of `size`: at 200 this sparkle sits at (40, 60).
    Motion::Twinkling(group.Icon("effects/sparkle", 72).At(size * 0.2f, size * 0.3f), 1.5f);
    Motion::Twinkling(group.Icon("effects/sparkle", 54).At(size * -0.48f, size * 0.12f), 1.9f, 0.35f);
    Motion::Twinkling(group.Icon("effects/sparkle", 46).At(size * 0.5f, size * 0.06f), 1.3f, 0.7f);
    return group;
}

}  // namespace Golf::App
