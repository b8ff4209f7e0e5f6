/*
 * Assembles the battle scene's overlay and windows and hands their parts to one hub component.
 * Each builder makes its nodes, sets the handlers and returns a node or component, which the hub
 * stores as a handle. The hub therefore has to exist before the parts, and a window before the
 * button that opens it. Chat and the pause window work on their own and are not stored in the hub.
 */
#include "app/templates/battle/BattleInterface.h"

#include "app/templates/battle/BattleWidgets.h"
#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/TopBar.h"
#include "app/templates/widgets/Gauges.h"
#include "app/templates/widgets/MessageBanner.h"
#include "app/templates/widgets/SettingSwitches.h"
#include "ui/battle/overlay/PanelTopBattle.h"
#include "ui/battle/overlay/UIMultiplayer.h"
#include "ui/battle/results/WindowBattleResult.h"
#include "ui/gauges/UIPowerIndicator.h"
#include "ui/level/WindowPause.h"
#include "ui/overlay/MessageText.h"

namespace Golf::App {
namespace {

constexpr float BAR_HEIGHT = 270;
constexpr float CLOCK_SIZE = 196;

void AddClock(Node bar, UI::PanelTopBattle& panel) {
    // Discs stacked from large to small, so the order of the calls is the order of the layers. The
    // gold dial is 166 wide and the ink disc over it 140, which leaves a ring of about 13 to show
    // the time.
    const Node clock = bar.Group("Clock").Top(0, 132);
    clock.Box(Theme::INK.WithAlpha(0.3f), CLOCK_SIZE + 4, CLOCK_SIZE + 4, Theme::ROUND).At(0, -10);
    clock.Box(Theme::WHITE, CLOCK_SIZE, CLOCK_SIZE, Theme::ROUND);
    clock.Box(Theme::INK, CLOCK_SIZE - 20, CLOCK_SIZE - 20, Theme::ROUND);
    const Node dial = clock.Icon("effects/circle", CLOCK_SIZE - 30).Tint(Theme::GOLD.top);
    clock.Box(Theme::INK, CLOCK_SIZE - 56, CLOCK_SIZE - 56, Theme::ROUND);
    const Node time = clock.Label("", 72).MaxWidth(CLOCK_SIZE - 76);

    panel.imageTime = dial;
    panel.imageTime->fillMethod = FillMethod::Radial;
    panel.labelTime = time;
    // The text follows the track from red back to white, while the dial gets the same red at each
    // step and so stays red after the flash. The nodes are captured by value because the animator
    // keeps the function after AddClock returns.
    const auto flash = [time, dial](Color color) {
        time.Tint(color);
        dial.Tint(Theme::RED.bottom);
    };
    panel.labelTimeAnimator = clock.Add<Animator>().OnTrigger(
        "ScaleRed", Motion::Bump(clock).Track<Color>(flash, {{0.3f, Theme::RED.top}, {0.9f, Theme::WHITE}}));
}

UI::PanelTopBattle& AddTopBattle(Node overlay, Node labelCoins) {
    const Node bar = overlay.Group("[Panel] Top Battle", Canvas::REFERENCE_SIZE.x, BAR_HEIGHT).Top(0, BAR_HEIGHT / 2);
    auto& panel = bar.Add<UI::PanelTopBattle>();
    // 1.5 times 270 is 405, more than the bar's own height, so the hidden bar clears the screen's
    // edge.
    panel.hidePositionOffset = {0, 1.5f * BAR_HEIGHT};
    // Strips 500 wide at 254 from the middle leave a gap of 8, so the clock lies over their inner
    // ends and has to be added after them.
    panel.panelLocalPlayer = AddPlayerStrip(bar, LOCAL_SIDE).Top(-254, 160);
    panel.panelOpponentPlayer = AddPlayerStrip(bar, OPPONENT_SIDE).Top(254, 160);
    panel.labelCoins = labelCoins;
    AddClock(bar, panel);
    return panel;
}

Node AddCoinCounter(Node overlay) {
    const Node counter = overlay.DarkBar(210, 92, Theme::ROUND).BottomRight(296, 136);
    counter.Icon("currency/coin", 76).Left(50);
    // Answers the number and not the counter, since the number is what the top panel updates.
    return counter.Label("0", 56).MaxWidth(96).At(36, 0);
}

// A battle cannot be stopped or replayed, so the window only has the switches and the way out.
UI::WindowPause& AddPause(Node windows) {
    auto [window, body] = AddWindow<UI::WindowPause>(windows);
    const Node card = AddDialog(body, Term("menu_battle"), 840, 820, Theme::BLUE);
    AddSettingSwitches(card, window).Top(0, 262);
    card.Paragraph(Term("battle_pause_text"), 40, 720, 130).Top(0, 500);
    const Node buttons = card.Row().Bottom(0, 134);
    buttons.Button(Theme::RED, 310, 128, Term("level_leave")).OnClick(HANDLER(window, OnClickArenas));
    buttons.Button(Theme::GREEN, 386, 128, Term("level_resume")).OnClick(HANDLER(window, Close));
    return window;
}

void AddDebugReadout(Node overlay, UI::UIMultiplayer& hub) {
    // The labels are made and stored even though the layer is hidden, so the hub has valid handles
    // to write to.
    const Node readout = overlay.Layer("Debug").Hidden();
    hub.labelLocalData = readout.Label("", 28).Outlined().MaxWidth(480).AlignLeft().TopLeft(Theme::MARGIN, 420);
    hub.labelOpponentData = readout.Label("", 28).Outlined().MaxWidth(480).AlignRight().TopRight(Theme::MARGIN, 420);
    hub.timeStamp = readout.Label("", 28).Outlined().Top(0, 290);
}

}  // namespace

void AddBattleInterface() {
    const Interface ui = AddInterface("[UI] Battle");
    auto& hub = ui.root.Add<UI::UIMultiplayer>();
    // The coin counter sits in the overlay's corner, apart from the bar, so it stays in place when
    // the bar slides away.
    hub.panelTopBattle = AddTopBattle(ui.overlay, AddCoinCounter(ui.overlay));
    hub.powerIndicator = AddPowerIndicator(ui.overlay);
    hub.message = AddMessageBanner(ui.overlay);
    hub.panelTopMainMenu = AddTopBar(ui.front, ui.front, false);
    AddDebugReadout(ui.overlay, hub);
    AddChat(ui.overlay);

    // The pause button's handler refers to this window, so the window is made first.
    UI::WindowPause& pause = AddPause(ui.windows);
    ui.overlay.IconButton(Theme::BLUE, 116, "glyphs/pause").BottomRight(98, 140).OnClick(HANDLER(pause, Open));
    hub.windowResult = AddBattleResultWindow(ui.windows);
    hub.windowAlert = ui.manager.windowAlert;
}

}  // namespace Golf::App
