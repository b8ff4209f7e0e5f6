/*
 * Builds the loading screen on one canvas: a sky with clouds, the logo, a line of text, hopping
 * balls and the sign-in buttons, with a veil over them all. The panel component receives the parts
 * it controls, while the veil has its own animator on the canvas. The caller gets references to
 * the canvas, the animator and the panel, which live in the scene and are not owned by the result.
 */
#include "app/templates/loading/LoadingScreen.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/loading/Logo.h"

namespace Golf::App {
namespace {

constexpr float FADE_SECONDS = 0.4f;
constexpr Color SKY_TOP = Color::Hex(0x2FA8F0);
constexpr Color SKY_MIDDLE = Color::Hex(0x7FDCF7);
constexpr Color SKY_BOTTOM = Color::Hex(0xD9FAF2);

// Two gradients meet at half the height in the same SKY_MIDDLE, so no seam shows.
void AddSky(Node panel) {
    panel.Box({SKY_TOP, SKY_MIDDLE}, 0, 0).rect().SetAnchors({0, 0.5f}, {1, 1});
    panel.Box({SKY_MIDDLE, SKY_BOTTOM}, 0, 0).rect().SetAnchors({0, 0}, {1, 0.5f});

    struct Cloud {
        Vec2 anchor;
        float width;
    };
    float phase = 0;
    for (const auto& [anchor, width] : {Cloud{{0.12f, 0.88f}, 520}, Cloud{{0.92f, 0.78f}, 400},
                                        Cloud{{0.06f, 0.42f}, 420}, Cloud{{0.9f, 0.36f}, 560}}) {
        const Node cloud = panel.Icon("effects/cloud", width, width / 2).Anchored(anchor, {});
        // Each cloud starts 0.37 further on than the one before, so they do not bob in step.
        Motion::Bobbing(cloud.Tint(Theme::WHITE.WithAlpha(0.85f)), 12, 6, phase += 0.37f);
    }
}

// Three balls that hop in turn.
Node AddHoppingBalls(Node parent) {
    constexpr float HOP_SECONDS = 0.9f;
    const Node balls = parent.Group("Balls");
    Clip hops;
    for (const float place : {-1.f, 0.f, 1.f}) {
        balls.Icon("effects/shadow", 84, 26).At(place * 96, -34).Tint(Theme::WHITE.WithAlpha(0.5f));
        const Node ball = balls.Icon("icons/ball", 72);
        // The ball and its place are copied, because the clip runs long after the loop has ended.
        hops.Sampled(HOP_SECONDS, [=](float time) {
            // Each place lags by a sixth of a round, 0.15 s: the balls peak at 0.075, 0.225 and
            // 0.375 s. The negative half of the wave is cut off, so a ball rests for half of each
            // round.
            const float wave = std::sin((time / HOP_SECONDS - place / 6) * 2 * PI);
            ball.At(place * 96, 56 * std::max(wave, 0.f));
        });
    }
    balls.Add<Animator>().Default(hops.Looping());
    return balls;
}

// The button starts hidden, so it has to be shown before a player can use it.
Node AddSignInButton(Node column, const Theme::Surface& surface, Sprite icon, std::string_view term) {
    const Node button = column.Button(surface, 720, 136).Hidden();
    button.Icon(std::move(icon), 84).Left(84);
    button.Label(Term(term), 58).MaxWidth(520).At(40, 2);
    return button;
}

UI::PanelLoading& AddPanel(Node root) {
    const Node node = root.Layer("Panel").BlocksTouches();
    auto& panel = node.Add<UI::PanelLoading>();
    AddSky(node);
    const Node safe = AddSafeArea(node);
    panel.skeletonLogo = AddLogo(safe.Group("Logo").At(0, 300));
    panel.textLoading = safe.Label("", 60).Plain().Outlined(Theme::BLUE.lip).MaxWidth(960).At(0, -340);
    panel.particleLoading = AddHoppingBalls(safe).At(0, -560);

    // Hung by its top edge, the column extends downwards from -440. Its first button would cover
    // the balls at -560, so the two suit different moments.
    const Node buttons = safe.Column(44).Pivot(0.5f, 1).At(0, -440);
    panel.buttomGuest =
        AddSignInButton(buttons, Theme::GREEN, "glyphs/play", "login_guest").OnClick(HANDLER(panel, OnClickGuest));
    panel.buttomFacebook =
        AddSignInButton(buttons, Theme::BLUE, "glyphs/social", "login_social").OnClick(HANDLER(panel, OnClickFacebook));
    panel.buttomGameCenter = AddSignInButton(buttons, Theme::VIOLET, "glyphs/gamepad", "login_platform")
                                 .OnClick(HANDLER(panel, OnClickGameCenter));
    panel.buttomApple = AddSignInButton(buttons, Theme::NAVY, "glyphs/fruit", "login_apple")
                            .OnClick(HANDLER(panel, OnClickAppleSignIn));
    return panel;
}

Animator& AddVeil(Node root) {
    const Node veil = root.Box({SKY_TOP, SKY_MIDDLE}, 0, 0).Named("Veil").Stretch();
    Plate& plate = veil.Get<Plate>();
    plate.color.a = 0;
    // From whatever it shows: a clear screen must not flash when it is told to clear.
    const auto fade = [&plate](float to) {
        return Clip().Sampled(FADE_SECONDS, [&plate, to](float time) {
            const float share = Evaluate(Ease::InOutSine, time / FADE_SECONDS);
            // Starting at an alpha of 0.6, a fade to 1 holds 0.6 until the curve passes it, then
            // rises.
            plate.color.a = to > 0 ? std::max(plate.color.a, share) : std::min(plate.color.a, 1 - share);
            // Touches are blocked from the first moment of "FadeOut" and let through from the
            // first moment of "FadeIn", not at the end.
            plate.raycastTarget = to > 0;
        });
    };
    return root.Add<Animator>().OnTrigger("FadeOut", fade(1)).OnTrigger("FadeIn", fade(0));
}

}  // namespace

LoadingScreen BuildLoadingScreen(GameObject& root) {
    const Node canvas = MakeCanvas(root, Theme::ORDER_LOADING);
    // The panel comes first, so that the veil is the later child and covers it.
    UI::PanelLoading& panel = AddPanel(canvas);
    return {canvas.Get<Canvas>(), AddVeil(canvas), panel};
}

}  // namespace Golf::App
