/*
 * Builds the windows that end a level, won or lost. Each builder creates the window and its body,
 * fills a dialog card and hands the nodes over to the window's fields, many of them still empty or
 * showing a placeholder. Buttons call back into the window, and Animators carry the entrances. In
 * the lose window the animation also drives the game: it reports the energy loss and only then
 * lets the buttons be used.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/level/LevelWindows.h"
#include "app/templates/level/QuestLine.h"
#include "app/templates/widgets/Celebration.h"
#include "app/templates/widgets/Gauges.h"
#include "ui/level/LevelExit.h"
#include "ui/level/WindowLoseGame.h"
#include "ui/level/WindowWinGame.h"

namespace Golf::App {
namespace {

constexpr float BUTTON_SIZE = 136;
constexpr float BUTTONS_UP = 118;

Node AddLikes(Node body, UI::WindowWinGame& window) {
    constexpr float HIDE_TIME = 0.25f;
    const Node row = body.Row(44).Named("Likes");
    auto& likes = row.Add<UI::PanelLikes>();
    likes.buttonLike = row.IconButton(Theme::NAVY, 112, "glyphs/thumb_up").OnClick(HANDLER(window, OnPressLike));
    likes.buttonUnLike = row.IconButton(Theme::NAVY, 112, "glyphs/thumb_down").OnClick(HANDLER(window, OnPressHate));
    // The row shrinks first; Hide is called when the clip reaches 0.25 seconds, so the panel does
    // not vanish before it has been seen to go.
    const Clip hide =
        Clip().Scale(row, {{0, 1}, {HIDE_TIME, 0, Ease::InBack}}).Call(HIDE_TIME, [&likes] { likes.Hide(); });
    likes.animator = row.Add<Animator>().OnTrigger("Show", Motion::Pop(row)).OnTrigger("Hide", hide);
    return row;
}

// The ball drops in and the energy is taken. Only then do the buttons come, so that no exit skips the charge.
Clip LoseAnimation(Node ball, Node buttons, UI::PanelLose& relay) {
    constexpr float CHARGE_TIME = 0.9f;
    // The resting height is read once, here, so the ball must be in its place before this is
    // called.
    const float restY = ball.rect().anchoredPosition().y;
    // Scale alone would let the growing buttons be pressed early or late; the gate opens by time,
    // just after the charge at 0.9 seconds. The buttons reach full size at 1.2.
    auto& gate = buttons.Add<CanvasGroup>();
    return Clip()
        .Float([ball](float y) { ball.At(0, y); }, {{0, restY + 500}, {CHARGE_TIME, restY, Ease::OutBounce}})
        .Call(CHARGE_TIME, [&relay] { relay.OnEnergyLose(); })
        .Scale(buttons, {{CHARGE_TIME, 0}, {CHARGE_TIME + 0.3f, 1, Ease::OutBack}})
        .Sampled(0, [&gate](float time) { gate.interactable = time > CHARGE_TIME; });
}

}  // namespace

Node AddWinWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowWinGame>(windows);
    // The effects are added before the card and so lie behind it. One handle to this layer covers
    // rays, confetti and sparkles together.
    const Node effects = body.Layer("Effects");
    AddRays(effects, 1640).At(0, 430);
    AddConfetti(effects);
    AddSparkles(effects, 700).At(0, 470);
    window.effectRays = effects;
    window.panelStars = AddStarArc(body, 364, true).At(0, 540);

    const Node card = AddDialog(body, "", 840, 890).At(0, -145);
    window.textTitle = card;
    const Node completed = card.Label(Term("level_completed"), 50).Tint(Theme::ACCENT).Top(0, 178);
    completed.Add<Animator>().Default(Motion::Pop(completed));
    window.textCompleted = completed;
    window.textScore = card.Label("0", 140).MaxWidth(720).Top(0, 292);
    window.panelQuest = AddQuestLine(card, 720).Top(0, 464);

    // `coins` is the row inside the well, not the well, so the icon and the amount line up side by
    // side.
    const Node coins = card.Well(720, 124).Top(0, 610).Row(20);
    coins.Icon("currency/coin", 92);
    window.textCoins = coins.Label("", 60);

    const Node buttons = card.Row(26).Bottom(0, BUTTONS_UP);
    window.buttonMap =
        buttons.IconButton(Theme::BLUE, BUTTON_SIZE, "icons/quest").OnClick(HANDLER(window, OnPressHome));
    window.buttonNext =
        buttons.Button(Theme::GREEN, 396, BUTTON_SIZE, Term("level_next")).OnClick(HANDLER(window, OnPressNext));
    window.buttonReplay =
        buttons.IconButton(Theme::BLUE, BUTTON_SIZE, "glyphs/replay").OnClick(HANDLER(window, OnPressReplay));
    window.panelLikes = AddLikes(body, window).At(0, -710);
    return window.gameObject();
}

Node AddLoseWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowLoseGame>(windows);
    const Node card = AddDialog(body, "", 840, 920, Theme::VIOLET);
    window.textTitle = card;
    card.Label(Term("level_failed"), 54).Tint(Theme::ACCENT).Top(0, 500);
    window.panelQuest = AddQuestLine(card, 720).Top(0, 630);

    // Clipping hides the ball before its fall. It starts 500 above its rest at -10, so its lower
    // edge is at 345, while the stage ends at 185.
    const Node stage = card.Group("Stage", 720, 370).Top(0, 270).Clipped();
    stage.Icon("effects/shadow", 320, 80).Tint(Theme::WHITE.WithAlpha(0.3f)).At(0, -140);
    const Node ball = stage.Icon("icons/sad_ball", 290).At(0, -10);
    window.rectBall = stage.Group("Energy Drop").At(220, 90);  // beside the face, not on it

    const Node buttons = card.Row(26).Bottom(0, BUTTONS_UP);
    buttons.IconButton(Theme::BLUE, BUTTON_SIZE, "icons/quest").OnClick({"[Button] Map", UI::LeaveForMap});
    buttons.Button(Theme::GREEN, 558, BUTTON_SIZE, Term("level_retry"))
        .StartsPlay()
        .OnClick(HANDLER(window, OnPressRetry));

    // The relay has to exist before the clip is built, since the clip calls it when the ball has
    // landed.
    auto& relay = stage.Add<UI::PanelLose>();
    relay.window = window;
    stage.Add<Animator>().Default(LoseAnimation(ball, buttons, relay));
    return window.gameObject();
}

}  // namespace Golf::App
