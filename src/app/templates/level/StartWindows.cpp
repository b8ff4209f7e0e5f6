/*
 * Builds three windows of a level: the one before play, the pause and the question before giving
 * up. Each function adds the window component first, then lays out a dialog card, stores in the
 * window the nodes it will work with, and ties the buttons to its handlers. The node returned is
 * the window's own object, not the card.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/level/LevelWindows.h"
#include "app/templates/level/QuestLine.h"
#include "app/templates/widgets/Gauges.h"
#include "app/templates/widgets/SettingSwitches.h"
#include "foundation/flow/GameFlow.h"
#include "ui/level/WindowGameReply.h"
#include "ui/level/WindowPause.h"
#include "ui/level/WindowPlayLevel.h"

namespace Golf::App {

Node AddPlayWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowPlayLevel>(windows);
    window.panelStars = AddStarArc(body, 270, false).At(0, 470);
    const Node card = AddDialog(body, "", 840, 720, Theme::BLUE).At(0, -80);
    // The card stands in for its title here, which AddDialog was given empty, so the window can
    // set the text.
    window.textTitle = card;

    const Node goal = card.Row(4).Top(0, 214);
    goal.Icon("shop/hits_one", 150);
    window.textGoal = goal.Label("", 92);
    window.panelQuest = AddQuestLine(card, 720).Top(0, 392);

    // Captures nothing, so the button does not depend on the window for going back to the menu.
    const auto backOut = [] { Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false); };
    card.IconButton(Theme::BLUE, 136, "icons/quest").BottomLeft(128, 138).OnClick({"[Button] Map", backOut});
    const Node play =
        card.Button(Theme::GREEN, 560, 136).Bottom(80, 138).StartsPlay().OnClick(HANDLER(window, OnPressPlay));
    const Node caption = play.Row(10);
    caption.Label(Term("level_play"), 76);
    // An empty node parts the word from the price: 10 + 24 + 10 units there, against 10 between
    // the icon and the number.
    caption.Group("Gap", 24);
    caption.Icon("currency/energy", 84);
    window.textPrice = caption.Label("", 60);
    return window.gameObject();
}

Node AddPauseWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowPause>(windows);
    window.holdsLook = true;
    const Node card = AddDialog(body, Term("level_paused"), 840, 920, Theme::BLUE);

    AddSettingSwitches(card, window).Top(0, 262);

    const Node exits = card.Row(8).Top(0, 550);
    AddCaptionedButton(exits, Theme::BLUE, "icons/quest", "level_map").OnClick(HANDLER(window, OnClickMap));
    AddCaptionedButton(exits, Theme::BLUE, "glyphs/replay", "level_replay").OnClick(HANDLER(window, OnClickReplay));
    AddCaptionedButton(exits, Theme::BLUE, "icons/battle", "level_arenas").OnClick(HANDLER(window, OnClickArenas));
    card.Button(Theme::GREEN, 560, 136, Term("level_resume")).Bottom(0, 138).OnClick(HANDLER(window, Close));
    return window.gameObject();
}

Node AddReplyWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowGameReply>(windows);
    window.holdsLook = true;  // it asks whether to give up a paused level
    const Node card = AddDialog(body, Term("level_give_up_title"), 840, 640);
    card.Paragraph(Term("level_give_up_text"), 44, 700, 120).Top(0, 190);
    window.panelPrice = AddPrice(card.Well(300, 124).Top(0, 332), 72);

    // Buttons 348 wide at -186 and 186 leave 24 between them and 60 to each edge of the card.
    const auto addChoice = [card](const Theme::Surface& surface, std::string_view term, float x) {
        return card.Button(surface, 348, 128, Term(term)).Bottom(x, 130);
    };
    addChoice(Theme::GREEN, "level_stay", -186).OnClick(HANDLER(window, Close));
    // Replay and leave lie on the same spot, so the row reads properly only while one of the two
    // is shown.
    window.buttonReply = addChoice(Theme::RED, "level_replay", 186).OnClick(HANDLER(window, OnClickReply));
    window.buttonExit = addChoice(Theme::RED, "level_leave", 186).OnClick(HANDLER(window, OnClickExit));
    return window.gameObject();
}

}  // namespace Golf::App
