/*
 * Builds the window that compares both players after a hole or a battle. Each player gets a column
 * with profile, times, coins and total, made by one function and mirrored by side. Beneath lie the
 * next hole, the victory and defeat signs and the submit button. The cells and signs start hidden
 * and carry their own entrance clips, so the window component stages the result by switching them
 * on one after another.
 */
#include "app/templates/battle/BattleWidgets.h"
#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "app/templates/widgets/Celebration.h"
#include "battle/records/ArenaData.h"
#include "engine/storage/Localization.h"
#include "ui/battle/results/EmojiBubble.h"
#include "ui/battle/results/WindowBattleResult.h"

namespace Golf::App {
namespace {

// A column covers 14 to 422 on its side of the middle, which leaves 28 between the two and 48 to
// the edge of the card, 940 wide.
constexpr float COLUMN_X = 218;
constexpr float COLUMN_WIDTH = 408;
constexpr float INSET = 32;
constexpr float OUTCOME_DEPTH = 1030;

// Attaches the score component that AddCoins and AddTotal then fetch with Get to set their labels.
// AddTimes leaves those labels unset, as its numbers go into the column's list.
Node AddCell(Node cell) {
    const Node content = cell.Layer("Content");
    cell.Add<UI::UIPanelScore>().animator = content.Add<Animator>().OnTrigger("Blick", Motion::Bump(content, 1.1f));
    return PoppingUp(cell);
}

Node AddTimes(Node card, UI::WindowBattleResult::Column& column) {
    const Node cell = AddCell(card.DarkBar(COLUMN_WIDTH, 240, Theme::RADIUS_WELL));
    const Node rows = cell.Column(0);
    // Counts from 1 for the text the player reads, so hole 1 is entry 0 of textTime. The cell is
    // 240 high and holds three rows of 70; a fourth would need 280.
    for (int i = 1; i <= Battle::ArenaData().LevelsCount; ++i) {
        const Node row = rows.Group("Time", COLUMN_WIDTH, 70);
        row.Label(Localization::Text("battle_hole", i), 34).Sentence().Tint(Theme::GREY.top).AlignLeft().Left(INSET);
        column.textTime.push_back(row.Label("", 48).AlignRight().Right(INSET));
    }
    return cell;
}

Node AddCoins(Node card) {
    const Node cell = AddCell(card.Well(COLUMN_WIDTH, 92));
    auto& score = cell.Get<UI::UIPanelScore>();
    cell.Icon("currency/coin", 56).Left(54);
    score.labelText = cell.Label("", 46).MaxWidth(76).AlignLeft().Left(94);
    score.labelScore = cell.Label("", 36).Sentence().MaxWidth(206).AlignRight().Right(INSET - 6);
    return cell;
}

Node AddTotal(Node card) {
    const Node cell = AddCell(card.DarkBar(COLUMN_WIDTH, 120, Theme::RADIUS_WELL));
    auto& score = cell.Get<UI::UIPanelScore>();
    score.labelText = cell.Label("", 38).AlignLeft().Left(INSET);
    score.labelScore = cell.Label("", 66).MaxWidth(226).AlignRight().Right(INSET);
    return cell;
}

Node AddEmojiBubble(Node card) {
    const Node place = card.Group("Emoji");
    // Just the bubble is hidden, while the component sits on its parent and stays active to switch
    // it on.
    const Node bubble = place.Box(Theme::WHITE, 136, 136, Theme::ROUND).Hidden();
    auto& emoji = place.Add<UI::EmojiBubble>();
    emoji.image = bubble.Icon({}, 120);
    emoji.animator = bubble.Add<Animator>().Default(
        Clip().Scale(bubble, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.8f, 1}, {2, 0, Ease::InBack}}));
    return place;
}

UI::WindowBattleResult::Column AddColumn(Node card, Side side) {
    const float x = side.sign * COLUMN_X;
    UI::WindowBattleResult::Column column;
    // The profile is 190 high and its nickname reaches down to about 407, while the times begin at
    // 428. Times, coins and total follow with gaps of 24 and 18, so a taller cell pushes into the
    // next.
    column.panelPlayer = PoppingUp(AddProfile(card, side.surface, 190).Top(x, 222));
    // AddTimes also writes into the column, so the column is passed along before it is complete.
    column.panelTime = AddTimes(card, column).Top(x, 548);
    column.panelCoins = AddCoins(card).Top(x, 738);
    column.panelTotal = AddTotal(card).Top(x, 862);
    column.emoji = AddEmojiBubble(card).Top(x + side.sign * 140, 170);
    return column;
}

Node AddVictory(Node card) {
    // The group is hidden without PoppingUp because its clip scales the ribbon alone, and the
    // confetti keeps its full size. The confetti is added first, so it falls behind the ribbon.
    const Node victory = card.Group("Victory").Top(0, OUTCOME_DEPTH).Hidden();
    AddConfetti(victory.Group("Sky", 1400, 2600).At(0, 420));
    const Node ribbon = victory.Ribbon(860, Term("battle_victory"), Theme::BLUE);
    for (const float x : {-310.f, 310.f}) ribbon.Icon("icons/trophy", 150).At(x, 14).Turn(x > 0 ? -10 : 10);
    victory.Add<Animator>().Default(Clip().Scale(ribbon, {{0, 0}, {0.8f, 1, Ease::OutElastic}}));
    return victory;
}

Node AddDefeat(Node card) {
    const Node ribbon = card.Ribbon(860, Term("battle_defeat")).Named("Defeat").Top(0, OUTCOME_DEPTH);
    ribbon.Icon("icons/sad_ball", 140).At(-300, 10).Turn(10);
    return PoppingUp(ribbon);
}

}  // namespace

Node AddBattleResultWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowBattleResult>(windows);
    const Node card = AddDialog(body, "", 940, 1200, Theme::VIOLET).At(0, -20);
    window.panel = card;
    // The title is still empty here; the window sets it through this handle.
    window.textTitle = card;
    window.textSubTitle = card.Label("", 52).Outlined(Theme::VIOLET.lip).Top(0, -84);
    window.colorGreen = Theme::GREEN.top;
    window.colorRed = Theme::RED.top;
    window.colorYellow = Theme::GOLD.top;

    AddVersus(card).Top(0, 222);
    window.P1 = AddColumn(card, LOCAL_SIDE);
    window.P2 = AddColumn(card, OPPONENT_SIDE);

    // Shares the bottom of the card with the submit button, so the row starts hidden. The window
    // gets the whole row to switch it and the number on the gold plate to fill it.
    const Node next = card.Row().Bottom(0, 140).Hidden();
    next.Label(Term("battle_next_hole"), 56);
    window.textNextHole = next;
    window.textNextHoleNum = next.Raised(Theme::GOLD, 124, 124).Label("", 84);

    window.animatorDefeat = AddDefeat(card);
    window.animatorVictory = AddVictory(card);
    // The button's dial comes back through the last argument, so the window can show the countdown
    // on it.
    const Node submit = AddCountdownButton(card, 520, Term("battle_submit"), window.buttonSubmitImageFill);
    window.buttonSubmit = submit.Bottom(0, 104).OnClick(HANDLER(window, OnPressSubmit));
    window.buttonSubmitText = submit;

    // The chat hangs on the window's safe area and not on the card, which puts it in the corner of
    // the screen. Being added last, it lies above the card.
    AddChat(AddSafeArea(window.gameObject()));
    return window.gameObject();
}

}  // namespace Golf::App
