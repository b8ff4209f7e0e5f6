/*
 * Builds the lobby screen where a player picks an arena, and the search window that goes with it.
 * The screen has four panels in one area: the arena list, a connecting notice, a failure dialog
 * and a nickname chooser. Each is hidden when built and stored in the screen component, which has
 * to switch one on. The arena cards are made from the arena records, one card for each, and each
 * has its own panel component to fill the texts.
 */
#include "app/templates/battle/ArenaPicture.h"
#include "app/templates/battle/BattleWidgets.h"
#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "course/art/WorldPalette.h"
#include "engine/storage/Localization.h"
#include "ui/battle/lobby/ScreenBattle.h"
#include "ui/battle/lobby/WindowBattleSearch.h"

namespace Golf::App {
namespace {

constexpr Color HEADING_OUTLINE = Color::Hex(0x33248F);
// Picture and offer share a card 1000 wide. Inside the inset of 8 the picture runs from -492 to
// 48, and the offer, 380 wide around 260, starts at 70. Widening either one uses up the gap of 22.
constexpr Vec2 PICTURE_SIZE{540, 384};
constexpr float OFFER_X = 260;  // of the column with title, prize and button
constexpr float OFFER_WIDTH = 380;

void AddIllustration(Node card, int arenaNum, TrackSkinType skin) {
    const Node stage = card.Layer("Illustration").Stretch(Insets::All(8)).Clipped();
    Motion::Spinning(stage.Icon("effects/rays", 760).Tint(Theme::WHITE.WithAlpha(0.5f)).Left(252, -28), 60);
    // Shifts the clouds by the arena's number, 0.3 for arena 1 and 0.6 for arena 2, so that
    // neighbouring cards do not bob in step.
    const float phase = static_cast<float>(arenaNum) * 0.3f;
    Motion::Bobbing(stage.Icon("effects/cloud", 300, 150).Tint(Theme::WHITE.WithAlpha(0.45f)).Bottom(40, 44), 6, 5,
                    phase);
    Motion::Bobbing(stage.Icon("effects/cloud", 200, 100).Tint(Theme::WHITE.WithAlpha(0.5f)).Left(100, 70), 5, 4,
                    phase);
    stage.Icon(ArenaPicture(skin, PICTURE_SIZE), PICTURE_SIZE.x, PICTURE_SIZE.y).Left(PICTURE_SIZE.x / 2);
    stage.Chip(164, 50).BottomLeft(104, 46).Label(Localization::Text("battle_arena_badge", arenaNum), 28).MaxWidth(144);
}

UI::PanelBattleArena& AddArenaCard(Node list, const Battle::ArenaData& arena) {
    // The arena's number doubles as the skin's value, so the records and the enum have to be
    // numbered alike. A number without its own case in ArenaPicture gets that file's default
    // props.
    const auto skin = static_cast<TrackSkinType>(arena.num);
    const Environment& world = Art::WorldPalette::Of(skin).environment;
    const Node card = list.Banner({world.skyTop, world.skyMiddle}, 1000, 400).Named("[Arena] " + arena.id);
    AddIllustration(card, arena.num, skin);

    auto& panel = card.Add<UI::PanelBattleArena>();
    panel.data = arena;
    // The title's outline is the world's sky colour mixed half with ink, so it stays readable and
    // still suits the card.
    panel.textTitle = card.Label("", 56).Outlined(Lerp(world.skyTop, Theme::INK, 0.5f)).MaxWidth(420).At(OFFER_X, 126);

    const Node prize = card.Chip(OFFER_WIDTH, 80).At(OFFER_X, 30);
    prize.Label(Term("battle_prize"), 34).Sentence().AlignLeft().Left(34);
    prize.Icon("currency/coin", 54);
    panel.textReward = prize.Label("", 44).Tint(Theme::GOLD.top).MaxWidth(136).AlignLeft().At(36, 0);

    // The enter, reconnect and locked buttons are made at the same spot and size, so just one of
    // them should show at a time. The panel holds a handle to each for that, and nothing here
    // hides them.
    const auto addButton = [card](const Theme::Surface& surface, Handler handler) {
        return card.Button(surface, OFFER_WIDTH, 112).At(OFFER_X, -92).OnClick(std::move(handler));
    };
    const Node enter = addButton(Theme::GREEN, HANDLER(panel, OnClickBattle));
    // The label, coin and price sit in a row, which keeps them centred together however long the
    // price gets.
    const Node price = enter.Row(10).At(0, 2);
    price.Label(Term("battle_enter"), 50).MaxWidth(150);
    price.Icon("currency/coin", 62, 52);
    panel.textPrice = price.Label("", 44).MaxWidth(112);
    panel.buttonEnterBattle = enter;

    const Node reconnect = addButton(Theme::GOLD, HANDLER(panel, OnClickReconnect));
    reconnect.Label(Term("battle_reconnect"), 50).MaxWidth(OFFER_WIDTH - 50).At(0, 2);
    panel.buttonReconnect = reconnect;

    const Node locked = addButton(Theme::GREY, HANDLER(panel, OnClickLocked)).Silent();
    locked.Icon("icons/lock", 72).Left(66, 2);
    panel.textUnlockLevel = locked.Paragraph("", 36, 220, 96).At(40, 2);
    panel.buttonLocked = locked;
    return panel;
}

Node AddArenaList(Node area, UI::ScreenBattle& screen) {
    const Node list = area.ScrollList(28, 8, 56).Hidden();
    // The heading is an entry of the list, so it scrolls away with the cards.
    list.Label(Term("menu_battle_title"), 76).Outlined(HEADING_OUTLINE).Size(1000, 104);
    // The panels are stored in the order of the records, the same order as on the screen.
    for (const auto& arena : Battle::ArenaData::All()) screen.arenas.emplace_back(AddArenaCard(list, arena));
    screen.scroll = list;
    return list;
}

Node AddConnecting(Node area) {
    const Node panel = area.Group("Connecting").Hidden();
    panel.Icon("icons/battle", 170).At(0, 90);
    Motion::Spinning(panel.Icon("glyphs/loading", 340).At(0, 90), 1.4f);
    panel.Label(Term("battle_connecting"), 56).Outlined(HEADING_OUTLINE).At(0, -160);
    return panel;
}

Node AddFailure(Node area, UI::ScreenBattle& screen) {
    // PoppingUp hides the dialog and gives it its entrance, so the screen has nothing to animate
    // itself when the connection fails.
    const Node card = PoppingUp(AddDialog(area, Term("battle_offline_title"), 840, 800));
    card.Icon("icons/offline", 250).Top(0, 250);
    card.Paragraph(Term("battle_offline_text"), 42, 700, 170).Top(0, 470);
    card.Button(Theme::GREEN, 480, 132, Term("battle_retry")).Bottom(0, 130).OnClick(HANDLER(screen, OnClickRetry));
    return card;
}

Node AddChooser(Node area) {
    const Node card = PoppingUp(AddDialog(area, "", 880, 1000, Theme::BLUE));
    auto& chooser = card.Add<UI::PanelInputField>();
    // The card turns into a handle of its title label. It is taken right after AddDialog, before
    // the card gets labels of its own, and the text is then set through it.
    chooser.labelTitle = card;
    chooser.labelTitle->SetText(Term("battle_profile_title"));
    card.Paragraph(Term("battle_profile_text"), 40, 740, 64).Top(0, 150);

    chooser.panelPlayer = AddAvatar(card, Theme::BLUE, 290).Top(0, 360);
    card.IconButton(Theme::BLUE, 120, "glyphs/arrow_left").Top(-280, 360).OnClick(HANDLER(chooser, OnClickPre));
    card.IconButton(Theme::BLUE, 120, "glyphs/arrow_right").Top(280, 360).OnClick(HANDLER(chooser, OnClickNext));

    const Node field = card.TextField(720, 124, Term("battle_nickname")).Named("Nickname").Top(0, 630);
    field.Icon("glyphs/pencil", 44).Tint(Theme::CARD.lip).Right(44);
    chooser.inputField = field;
    chooser.labelSubtitle = card.Paragraph("", 34, 740, 84).Plain().Tint(Theme::RED.bottom).Top(0, 742);
    chooser.buttonOk =
        card.Button(Theme::GREEN, 480, 132, Term("battle_save")).Bottom(0, 134).OnClick(HANDLER(chooser, OnClickSave));
    return card;
}

}  // namespace

void AddBattleScreen(Node screens, const Interface& ui) {
    auto [screen, node] = AddScreen<UI::ScreenBattle>(screens, "Battle");
    AddBackdrop(node, Theme::BATTLE_BACKDROP);
    const Node area = AddScreenArea(node);
    // With the four panels hidden, the screen shows just its backdrop until ScreenBattle picks
    // one.
    screen.panelArenas = AddArenaList(area, screen);
    screen.panelLoading = AddConnecting(area);
    screen.panelFail = AddFailure(area, screen);
    screen.panelSetNickname = AddChooser(area);
    // The search window lies among the windows, outside this screen, and is kept by the manager,
    // so other code can reach it without the screen.
    ui.manager.windowBattleSearch = AddBattleSearchWindow(ui.windows);
}

}  // namespace Golf::App
