/*
 * Builds the options window, the merge and about windows, and the gear button that opens the
 * first. AddOptions runs the three builders; the merge and about windows are stored in ui.manager,
 * while the options window is reached through the gear button's handler. The options and merge
 * builders also hand the labels and buttons they make to fields of their window, so that its own
 * code can work on them.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "app/templates/services/MoreGamesWindow.h"
#include "app/templates/widgets/SettingSwitches.h"
#include "ui/options/WindowMergeProgress.h"
#include "ui/options/WindowOptions.h"

namespace Golf::App {
namespace {

constexpr float CARD_WIDTH = 840;
constexpr float INNER_WIDTH = 720;
constexpr float LINK_TEXT_SIZE = 40;

// The caption gets what the icon (60), the gap (12) and a margin of 20 at either end leave: in a
// link button 342 wide that is 230.
Node AddWideButton(Node parent, const Theme::Surface& surface, float width, Sprite icon, std::string_view term,
                   float textSize = 46) {
    const Node button = parent.Button(surface, width, 112);
    const Node row = button.Row(12).At(0, 2);
    row.Icon(std::move(icon), 60);
    row.Label(Term(term), textSize).MaxWidth(width - 112);
    return button;
}

// The name and ID labels start empty and are handed to the window. Both begin 170 from the left,
// so even the widest name, 540, ends at 710, inside the well's 720.
void AddPlayer(Node card, UI::WindowOptions& window) {
    const Node well = card.Well(INNER_WIDTH, 160);
    well.Icon("avatars/default", 124).Left(84);
    window.labelPlayerName = well.Label("", 52).Plain().MaxWidth(540).AlignLeft().Left(170, 28);
    window.labelPlayerID =
        well.Label("", 28).Plain().Sentence().Tint(Theme::SOFT_INK).MaxWidth(524).AlignLeft().Left(170, -34);

    // Neither does anything yet, so neither is shown.
    const Node spare = well.Row().Hidden();
    window.buttonPlayerName =
        spare.IconButton(Theme::BLUE, 100, "glyphs/pencil").OnClick(HANDLER(window, OnClickPlayerName));
    // Made with an empty sprite, since the toggle holds the two it may show; the button itself
    // serves as the toggle's icon.
    const Node notifications = spare.IconButton(Theme::VIOLET, 100, {});
    window.buttonNotification = notifications.Add<UI::ButtonToggle>();
    window.buttonNotification->icon = notifications;
    window.buttonNotification->iconOn = "glyphs/check";
    window.buttonNotification->iconOff = "glyphs/close";
}

UI::WindowOptions& AddOptionsWindow(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowOptions>(ui.windows);
    const Node card = AddDialog(body, Term("options_title"), CARD_WIDTH, 0, Theme::BLUE);
    AddCloseButton(card, HANDLER(window, Close));
    window.connectFlow = window.gameObject().AddComponent<UI::ConnectFlow>();
    const Node rows = AddDialogRows(card);
    AddPlayer(rows, window);
    AddSettingSwitches(rows, window);
    window.buttonConnect = AddWideButton(rows, Theme::GREEN, INNER_WIDTH, "glyphs/social", "options_connect")
                               .OnClick(HANDLER(window, OnClickConnect));

    // Two links and the gap of 36 fill a row: (720 - 36) / 2 gives 342 each.
    const Node links = rows.Grid(2, 36);
    const auto addLink = [links](Sprite icon, std::string_view term) {
        // One size for the four, that of the longest caption.
        return AddWideButton(links, Theme::BLUE, (INNER_WIDTH - 36) / 2, std::move(icon), term, LINK_TEXT_SIZE);
    };
    window.buttonRateUs = addLink("glyphs/star", "options_rate").OnClick(HANDLER(window, OnClickRateUs));
    window.buttonSupport = addLink("glyphs/question", "options_support").OnClick(HANDLER(window, OnClickSupport));
    UI::WindowMoreGames& moreGames = AddMoreGamesWindow(ui.windows);
    addLink("glyphs/gamepad", "options_more_games").OnClick(HANDLER(moreGames, Open));
    // No click handler here: the window hears of the press and of the release separately.
    window.buttonAbout = addLink("glyphs/info", "options_about");
    window.buttonAbout->id = "WindowOptions.OnAboutPress";
    // The init capture is there because window is a structured binding, which a lambda could not
    // capture by its plain name before C++20.
    window.buttonAbout->onPressedChanged.Add(&window, [&options = window](bool isPressed) {
        isPressed ? options.OnAboutPress() : options.OnAboutRelease();
    });
    return window;
}

void AddMergeWindow(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowMergeProgress>(ui.windows);
    const Node card = AddDialog(body, Term("merge_title"), CARD_WIDTH, 780, Theme::VIOLET);
    window.textTitle = card;
    window.textMessage = card.Paragraph(Term("merge_text"), 42, INNER_WIDTH, 230).Top(0, 240);
    // Buttons of 342 with centres at -189 and 189 leave a gap of 36 and reach out to 360 on each
    // side, the edges of INNER_WIDTH.
    const auto addChoice = [card](const Theme::Surface& surface, Sprite icon, std::string_view term, float x) {
        const Node button = card.Button(surface, 342, 310).Bottom(x, 222);
        button.Icon(std::move(icon), 170).At(0, 44);
        button.Label(Term(term), 46).MaxWidth(310).Bottom(0, 62);
        return button;
    };
    window.buttonLocal =
        addChoice(Theme::BLUE, "icons/phone", "merge_local", -189).OnClick(HANDLER(window, OnClickLocal));
    window.buttonCloud =
        addChoice(Theme::GREEN, "icons/cloud", "merge_cloud", 189).OnClick(HANDLER(window, OnClickCloud));
    ui.manager.windowMerge = window;
}

void AddAboutWindow(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowPopUp>(ui.windows);
    // A plain WindowPopUp, with no class of its own, so the object gets a name that tells it
    // apart.
    window.gameObject().name = "[Window] About";
    const Node card = AddDialog(body, Term("options_about"), CARD_WIDTH, 960, Theme::BLUE);
    card.Icon("app/icon", 250).Top(0, 256);
    card.Label(Term("game_title"), 76).Top(0, 450);
    card.Paragraph(Term("about_text"), 38, INNER_WIDTH, 230).Tint(Theme::SOFT_INK).Top(0, 630);
    card.Button(Theme::GREEN, 360, 124, Term("label_ok")).Bottom(0, 122).OnClick(HANDLER(window, Close));
    ui.manager.windowAbout = window;
}

}  // namespace

Node AddOptions(const Interface& ui, Node parent) {
    UI::WindowOptions& window = AddOptionsWindow(ui);
    AddMergeWindow(ui);
    AddAboutWindow(ui);
    return parent.IconButton(Theme::BLUE, 106, "glyphs/gear").OnClick(HANDLER(window, Open));
}

}  // namespace Golf::App
