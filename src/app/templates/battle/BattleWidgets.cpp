/*
 * Provides the building blocks that the battle's screens and windows share: avatars, player
 * strips, the versus sign, the countdown button and the emoji chat. AddAvatar is the base, which
 * AddProfile and AddPlayerStrip extend by filling in the name fields of the component it attached.
 * Strips are laid out once and mirrored by the sign of their side. Most builders return a node
 * that the caller still has to place.
 */
#include "app/templates/battle/BattleWidgets.h"

#include "app/templates/kit/Kit.h"
#include "battle/records/ArenaData.h"
#include "ui/battle/overlay/UIPanelChat.h"
#include "ui/battle/players/PanelBattlePlayer.h"

namespace Golf::App {
namespace {

constexpr int EMOJIS_IN_A_ROW = 5;
constexpr int EMOJI_ROWS = 2;
// Small enough that the open chat fits between its button and the pause button.
constexpr float EMOJI_SIZE = 104;
constexpr float EMOJI_GAP = 16;
constexpr float CHAT_PADDING = 32;

void BuildEmojiButton(GameObject& object) {
    const Node cell = Node(object).Size(EMOJI_SIZE, EMOJI_SIZE);
    auto& element = cell.Add<UI::UIElementEmoji>();
    // The chain ends in Icon, so the renderer is the picture inside the button and not the button.
    element.renderer =
        cell.BareButton("Button", EMOJI_SIZE, EMOJI_SIZE).OnClick(HANDLER(element, OnClickEmoji)).Icon({}, EMOJI_SIZE);
}

}  // namespace

Node AddAvatar(Node parent, const Theme::Surface& surface, float size) {
    // Everything scales with the size. At 200 the radius is 54 and the frame 11, so the picture is
    // 178 wide with corners of 43, running parallel to the frame's. The coloured box behind is 211
    // by 222 and lowered by 5.5, so it shows 5.5 at the top and sides and 16.5 below, like a thick
    // edge.
    const float radius = size * 0.27f;
    const float frame = size * 0.055f;
    const Node avatar = parent.Group("Avatar", size, size);
    avatar.Box(surface.lip, size + frame, size + 2 * frame, radius + frame / 2).At(0, -frame / 2);
    avatar.Box({Lerp(surface.top, Theme::WHITE, 0.75f), Lerp(surface.top, Theme::WHITE, 0.45f)}, size, size, radius);

    auto& profile = avatar.Add<UI::PanelPlayerInfo>();
    profile.imageAvatar = avatar.Icon({}, size - 2 * frame);
    profile.imageAvatar->cornerRadius = radius - frame;
    avatar.Layer("Frame").Add<Plate>().layers = {
        {{.fill = surface.bottom, .radius = radius - frame / 2, .stroke = frame * 1.2f}, Insets::All(frame / 2)},
        {{.fill = Theme::WHITE, .radius = radius, .stroke = frame}, {}}};
    return avatar;
}

Node AddProfile(Node parent, const Theme::Surface& surface, float size) {
    const Node avatar = AddAvatar(parent, surface, size);
    // AddAvatar has already attached this component; adding another would split the picture from
    // the name.
    auto& profile = avatar.Get<UI::PanelPlayerInfo>();
    profile.imageCountry = avatar.Icon({}, 64, 48).BottomRight(8, 10);
    // The nickname hangs 58 below the avatar's edge, outside its size, so callers must leave room
    // for it.
    profile.textNickname = avatar.Label("", 46).Plain().Size(360, 64).Bottom(0, -58);
    return avatar;
}

Node AddPlayerStrip(Node parent, Side side) {
    // Turns a distance from the strip's outer edge into an x from its centre. 66 becomes -184 for
    // the local player and 184 for the opponent, so one set of numbers serves both sides.
    const auto x = [side](float fromOuterEdge) { return side.sign * (250 - fromOuterEdge); };
    const auto outwards = [side](Node node) { return side.sign < 0 ? node.AlignLeft() : node.AlignRight(); };

    const Node strip = parent.Group("Player", 500, 190);
    auto& panel = strip.Add<UI::PanelBattlePlayer>();
    const Node plate = strip.Raised(side.surface, 420, 116).At(x(280), 32);
    // The same distance, but counted from the plate's centre, because the plate's children are
    // placed relative to it: 150 gives -130 on the left and 130 on the right.
    const auto onPlate = [&](float fromOuterEdge) { return x(fromOuterEdge) - x(280); };
    const Node name = outwards(plate.Label("", 42).Plain().Size(240, 56)).At(onPlate(150), 25);
    plate.Icon("currency/coin", 44).At(onPlate(172), -26);
    panel.labelCoins = outwards(plate.Label("", 38)).At(onPlate(204), -26);
    panel.panelPlayerInfo = AddAvatar(strip, side.surface, 132).At(x(66), 30);
    // AddAvatar leaves the nickname unset, so the label on the plate takes that role.
    panel.panelPlayerInfo->textNickname = name;

    const Node times = outwards(strip.Row(8)).At(x(0), -78);
    // One chip for each course, as many as the arena record has by default. The results window
    // counts its rows the same way, so the two stay alike.
    for (int i = 0; i < Battle::ArenaData().LevelsCount; ++i) {
        panel.labelsTime.push_back(times.Chip(98, 46).Label("--", 28).Tint(Theme::GOLD.top).MaxWidth(86));
    }
    return strip;
}

Node AddVersus(Node parent) {
    const Node versus = parent.Group("Versus");
    versus.Icon("effects/glow", 260).Tint(Theme::GOLD.top.WithAlpha(0.7f));
    versus.Label(Term("battle_versus"), 88).Outlined(Theme::GOLD.lip).Tint(Theme::GOLD.top).Turn(6);
    return Motion::Breathing(versus);
}

Node AddCountdownButton(Node parent, float width, std::string text, Handle<Image>& fill) {
    const Node button = parent.Button(Theme::GREEN, width, 132);
    const Node row = button.Row(18).At(0, 2);
    // The handle has to be set before the next line uses it. It belongs to the caller, who fills
    // the dial through it.
    fill = row.Box(Theme::GREEN.lip, 68, 68, Theme::ROUND).Icon("effects/circle", 54);
    fill->fillMethod = FillMethod::Radial;
    // Dial and gap take 86 of the 150 kept back, which leaves 32 on each side: at a width of 520
    // the text gets 370.
    row.Label(std::move(text), 64).MaxWidth(width - 150);
    return button;
}

// The panel opens beside its button, low on the screen, so that it never covers the ball on its tee.
void AddChat(Node parent) {
    constexpr float BUTTON_SIZE = 146;
    constexpr Vec2 BUTTON_CENTRE{114, 140};
    const Node root =
        parent.Group("[Panel] Chat").BottomLeft(BUTTON_CENTRE.x + BUTTON_SIZE / 2 + Theme::GAP, Theme::MARGIN);
    // Buttons, the gaps between them and the padding on both ends: 5 columns give 520 + 64 + 64 =
    // 648, and 2 rows give 288.
    const auto span = [](int count) { return count * EMOJI_SIZE + (count - 1) * EMOJI_GAP + 2 * CHAT_PADDING; };
    // With its pivot in the corner the card grows up and to the right from the root, so it opens
    // away from the button.
    const Node card =
        root.Card(span(EMOJIS_IN_A_ROW), span(EMOJI_ROWS), Theme::RADIUS_LARGE_CARD).Pivot(0, 0).BlocksTouches();
    const auto alpha = Motion::Alpha(root);

    auto& chat = root.Add<UI::UIPanelChat>();
    chat.originButtonEmoji = {"Emoji", BuildEmojiButton};
    chat.grid = card.Grid(EMOJIS_IN_A_ROW, EMOJI_GAP);
    chat.canvasGroup = root;
    chat.animator = root.Add<Animator>().OnBool(
        "IsVisible", Motion::Pop(root, 0.25f).Float(alpha, {{0, 0}, {0.1f, 1}}),
        Clip().Scale(root, {{0, 1}, {0.15f, 0.6f, Ease::InCubic}}).Float(alpha, {{0, 1}, {0.15f, 0}}));
    parent.IconButton(Theme::CREAM, BUTTON_SIZE, "icons/emoji")
        .BottomLeft(BUTTON_CENTRE.x, BUTTON_CENTRE.y)
        .OnClick(HANDLER(chat, SwitchPanelVisibility));
}

Node PoppingUp(Node node) {
    node.Hidden().Add<Animator>().Default(Motion::Pop(node));
    return node;
}

}  // namespace Golf::App
