/*
 * Builds the two windows of a match decided by score: the one that waits for an opponent, and the
 * one that ranks both players at the end. Both reuse the player strip, enlarged to suit a dialog.
 * The end window plays a timed clip that reveals winner, runner-up and verdict, and calls a relay
 * component at each step so that the window can react in time.
 */
#include "app/templates/battle/BattleWidgets.h"
#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "ui/battle/results/WindowStartMultiPlayer.h"
#include "ui/battle/results/WindowWinMultiPlayer.h"

namespace Golf::App {
namespace {

constexpr float STRIP_SCALE = 1.3f;

// The winner, the runner-up and the verdict come one after the other, and the relay hears of each.
Clip Staging(Node first, Node second, Node verdict, UI::PanelBattleResult& relay) {
    // Each entry takes 0.25. The winner is full size at 0.55, just as the runner-up starts, and
    // the verdict at 1.1, when the reward is checked. Move a Scale and its Call together, or the
    // reaction no longer matches the picture.
    const auto popAt = [](float time) { return Clip::Keys<float>{{time, 0}, {time + 0.25f, 1, Ease::OutBack}}; };
    return Clip()
        .Scale(first, popAt(0.3f))
        .Call(0.3f, [&relay] { relay.OnPlayerPanelApear(); })
        .Scale(second, popAt(0.55f))
        .Call(0.55f, [&relay] { relay.OnPlayerPanelApear(); })
        .Scale(verdict, popAt(0.85f))
        .Call(0.85f, [&relay] { relay.OnWinner(); })
        .Call(1.1f, [&relay] { relay.OnCheckReward(); });
}

}  // namespace

Node AddStartMultiPlayerWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowStartMultiPlayer>(windows);
    const Node card = AddDialog(body, "", 880, 1140, Theme::VIOLET);
    window.textTitle = card;
    // Enlarged, a strip is 650 wide. Shifted 40 to its own side, it stays 75 from the edge of the
    // card, 880 wide.
    window.panelLocalPlayer = AddPlayerStrip(card, LOCAL_SIDE).Top(-40, 260).Scale(STRIP_SCALE);
    AddVersus(card).Top(0, 460);
    window.panelMultiPlayer = AddPlayerStrip(card, OPPONENT_SIDE).Top(40, 660).Scale(STRIP_SCALE);
    window.textConnectStatus = card.Label("", 44).Sentence().Tint(Theme::SOFT_INK).Top(0, 870);
    card.Button(Theme::RED, 420, 132, Term("battle_cancel")).Bottom(0, 130).OnClick(HANDLER(window, OnClickCancel));
    return window.gameObject();
}

Node AddWinMultiPlayerWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowWinMultiPlayer>(windows);
    const Node card = AddDialog(body, "", 880, 1260, Theme::VIOLET);
    window.textTitle = card;
    window.textSubTitle = card.Label(Term("battle_match_over"), 44).Tint(Theme::ACCENT).Top(0, 140);

    const Node stage = card.Layer("Result");
    const Node verdict = stage.Label("", 96).MaxWidth(760).Top(0, 236);
    window.textSubSubTitle = verdict;
    // The group takes the clip's scale, which ends at 1, and the strip inside keeps its own 1.3.
    // Animating the strip directly would shrink it to its plain size. The crown is in the group
    // too, so it appears with the winner.
    const Node first = stage.Group("First").Top(0, 460);
    // Both strips use the left side's sign, since this is a ranking from top to bottom; gold and
    // grey tell the places apart.
    window.panelFirstPlayer = AddPlayerStrip(first, {Theme::GOLD, LOCAL_SIDE.sign}).Scale(STRIP_SCALE);
    first.Icon("icons/crown", 110).At(-320, 130).Turn(24);
    const Node second = stage.Group("Second").Top(0, 730);
    window.panelSecondPlayer = AddPlayerStrip(second, {Theme::GREY, LOCAL_SIDE.sign}).Scale(STRIP_SCALE);
    auto& relay = stage.Add<UI::PanelBattleResult>();
    // Set before the clip is attached, because the relay passes its calls on to this window.
    relay.window = window;
    window.panelResult = stage.Add<Animator>().Default(Staging(first, second, verdict, relay));

    // The chain ends in Row, so what follows lands in a centred row inside the well. The replay
    // button below is built the same way.
    const Node prize = card.Well(480, 108).Top(0, 950).Row(16);
    prize.Label(Term("battle_prize"), 44);
    prize.Icon("currency/coin", 64);
    window.textPrize = prize.Label("", 56);

    const Node buttons = card.Row(28).Bottom(0, 130);
    const Node replay = buttons.Button(Theme::BLUE, 340, 132).OnClick(HANDLER(window, OnClickReplay)).Row(12);
    replay.Icon("glyphs/replay", 72);
    replay.Icon("currency/coin", 56);
    window.textReplayPrice = replay.Label("", 52).MaxWidth(140);
    buttons.Button(Theme::GREEN, 380, 132, Term("battle_next")).OnClick(HANDLER(window, OnClickNext));
    return window.gameObject();
}

}  // namespace Golf::App
