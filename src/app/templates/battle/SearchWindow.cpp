/*
 * Lays out the battle search window: one dialog card with two player profiles, a versus mark,
 * three information blocks and a row of buttons. Each helper builds one block under the card and
 * returns it unplaced, so that all vertical positions are set together in AddBattleSearchWindow.
 * On the way the helpers store in the window component the labels it will fill, and the buttons
 * call back into its handlers.
 */
#include "app/templates/battle/BattleWidgets.h"
#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "app/templates/widgets/Celebration.h"
#include "engine/storage/Localization.h"
#include "ui/battle/lobby/WindowBattleSearch.h"

namespace Golf::App {
namespace {

// Shared by all three blocks, so that their edges line up.
constexpr float WELL_WIDTH = 800;

Node AddTimers(Node card, UI::WindowBattleSearch& window) {
    const Node well = card.Well(WELL_WIDTH, 170);
    Motion::Spinning(well.Icon("glyphs/loading", 96).Tint(Theme::VIOLET.bottom).Left(100), 1.4f);
    window.labelTimer = well.Label("", 48).MaxWidth(570).AlignLeft().Left(190, 30);
    window.labelWaitTimer =
        well.Label("", 36).Sentence().Tint(Theme::SOFT_INK).MaxWidth(570).AlignLeft().Left(190, -34);
    return well;
}

// The whole panel is the button, so a touch anywhere on it moves on to the next tip.
Node AddTips(Node card) {
    const Node panel = card.BareButton("Tips", WELL_WIDTH, 190).Silent();
    auto& tips = panel.Add<UI::UIPanelTips>();
    panel.Label(Term("battle_tip"), 36).Tint(Theme::ACCENT).Top(0, 24);
    tips.label = panel.Paragraph("", 40, WELL_WIDTH - 40, 130).Bottom(0, 70);
    // The next number is the count loaded so far plus one: with two tips stored, it asks for
    // battle_tip_3. Loading stops at the first number without a term, so the terms must be
    // numbered from 1 with no gaps.
    const auto term = [&tips] { return fmt::format("battle_tip_{}", tips.tips.size() + 1); };
    while (Localization::HasTerm(term())) tips.tips.push_back(Term(term()));
    return panel.OnClick(HANDLER(tips, ShowNextTip));
}

Node AddReward(Node card, UI::WindowBattleSearch& window) {
    const Node well = PoppingUp(card.Well(WELL_WIDTH, 350));
    const Node stage = well.Group("Stage").Left(210);
    Motion::Spinning(stage.Icon("effects/rays", 350), 14);
    stage.Icon("shop/coins_large", 260);
    AddSparkles(stage, 280);
    well.Label(Term("battle_winner_takes"), 44).Tint(Theme::ACCENT).MaxWidth(380).At(170, 66);
    const Node amount = well.Row(14).At(170, -34);
    amount.Icon("currency/coin", 92);
    window.labelReward = amount.Label("", 100).MaxWidth(270);
    return well;
}

}  // namespace

Node AddBattleSearchWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowBattleSearch>(windows);
    const Node card = AddDialog(body, "", 920, 1140, Theme::VIOLET);
    window.labelTitle = card;
    window.playerInfo1 = AddProfile(card, Theme::BLUE, 230).Top(-240, 270);
    window.playerInfo2 = AddProfile(card, Theme::RED, 230).Top(240, 270);
    AddVersus(card).Top(0, 270);

    // The reward block is 350 tall and overlaps the space of the timers and the tips, so it can be
    // read only while those two are hidden.
    window.panelTimers = AddTimers(card, window).Top(0, 600);
    window.panelTips = AddTips(card).Top(0, 810);
    window.panelReward = AddReward(card, window).Top(0, 700);

    // The gap of 32 and the button widths of 350 and 418 add up to 800, the width of the wells
    // above.
    const Node buttons = card.Row(32).Bottom(0, 130);
    window.buttonCancel =
        buttons.Button(Theme::RED, 350, 132, Term("battle_cancel")).OnClick(HANDLER(window, OnClickCancel));
    window.buttonPlay = PoppingUp(AddCountdownButton(buttons, 418, Term("battle_play"), window.buttonPlayFill))
                            .StartsPlay()
                            .OnClick(HANDLER(window, OnClickPlay));
    // For testers.
    window.buttonBot = card.IconButton(Theme::NAVY, 100, "glyphs/gamepad")
                           .TopRight(50, -124)
                           .OnClick(HANDLER(window, OnClickAddBot))
                           .Hidden();
    return window.gameObject();
}

}  // namespace Golf::App
