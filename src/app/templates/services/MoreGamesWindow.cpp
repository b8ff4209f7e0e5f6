/*
 * Builds the window that lists other games. AddMoreGamesWindow lays out the dialog, then gives the
 * MoreGames component its grid, its loading and empty states and a template, from which
 * BuildGameItem makes a tile. The window itself keeps handles to that component and to the
 * scrolling area.
 */
#include "app/templates/services/MoreGamesWindow.h"

#include "app/templates/kit/Kit.h"

namespace Golf::App {
namespace {

using Tools::MoreGames::GameItem;
using Tools::MoreGames::MoreGames;

void BuildGameItem(GameObject& object) {
    const Node root = Node(object).Size(360, 400);
    auto& item = root.Add<GameItem>();
    const Node tile = root.BareButton("[Button] Game", 360, 400).OnClick(HANDLER(item, OnLinkClick));
    const Node well = tile.Well(360, 400);
    const Node frame = well.Box({Theme::WHITE, Theme::WHITE}, 280, 280, Theme::RADIUS_CHIP).Top(0, 170);
    // Added before the game's picture, so the gamepad lies beneath it as a placeholder.
    frame.Icon("glyphs/gamepad", 130).Tint(Theme::WELL);
    // The picture and the name start empty and are reached through the item's fields. At 256 in a
    // frame of 280, the picture leaves a border of 12.
    item.RawImage = frame.Icon({}, 256);
    item.GameName = well.Label("", 38).Plain().MaxWidth(320).Bottom(0, 48);
}

// Starts hidden, and MoreGames gets the node as its EmptyState.
Node AddEmptyState(Node card) {
    const Node empty = card.Column(16).Hidden();
    Motion::Bobbing(empty.Group("Ball", 240, 260).Icon("icons/ball", 200), 10, 2.4f);
    empty.Label(Term("more_games_empty_title"), 56).Tint(Theme::ACCENT);
    empty.Paragraph(Term("more_games_empty"), 40, 680, 130);
    return empty;
}

}  // namespace

UI::WindowMoreGames& AddMoreGamesWindow(Node windows) {
    auto [window, body] = AddWindow<UI::WindowMoreGames>(windows);
    const Node card = AddDialog(body, Term("more_games_title"), 880, 1080);
    AddCloseButton(card, HANDLER(window, Close));
    const Node view = card.Group("List").Stretch({40, 110, 40, 50});

    auto& list = card.Add<MoreGames>();
    list.Grid = view.ScrollList(Theme::GAP, Theme::GAP).Grid(2);
    list.LoadingIndicator = Motion::Spinning(card.Icon("glyphs/loading", 140).Tint(Theme::SOFT_INK), 1.2f);
    list.EmptyState = AddEmptyState(card);
    list.ItemPrefab = {"[Game]", BuildGameItem};
    list.CurrentGameName = "Minigolf";

    window.manager = list;
    window.scroll = view;
    return window;
}

}  // namespace Golf::App
