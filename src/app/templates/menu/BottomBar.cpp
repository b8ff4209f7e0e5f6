/*
 * Builds the main menu's bar: a row of four tab buttons on a plate that is wider than the screen
 * area. Each button has an animator whose IsActive clip drives the button's width, its raised tab
 * and its icon from a single value between 0 and 1. Pressing and disabling work on the icon alone,
 * so they can overlap with a switch of tabs.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "ui/menu/PanelMainMenu.h"

namespace Golf::App {
namespace {

// One wide and three narrow buttons take up 1080. While two tabs switch together, one gains the
// width that the other loses, so the row keeps its length.
constexpr float NARROW = 248;
constexpr float WIDE = 336;
constexpr float SWITCH_SECONDS = 0.25f;
constexpr float BLEED = 1600;  // the bar runs on beyond the safe area, to the display's edges
constexpr float TAB_HEIGHT = 300;
constexpr Color BAR_EDGE = Color::Hex(0x5E68C8);

void AddButton(Node row, UI::ScreenID screen, Sprite sprite, std::string caption) {
    // The caption also names the node, so it has to be read here before it is moved into
    // `labelText`.
    const Node node = row.Group("[Button] " + caption, NARROW, BOTTOM_BAR_ROOM).BlocksTouches();
    auto& button = node.Add<UI::ButtonMainMenu>();
    button.screenID = screen;
    button.labelText = std::move(caption);

    const Node tab = node.Box(Theme::BLUE.face(), 0, TAB_HEIGHT, Theme::RADIUS_CARD).Bottom(0, 0).FullWidth(14);
    tab.Get<Plate>().layers.push_back(
        {{.fill = {Theme::WHITE.WithAlpha(0.7f), Color::Clear()}, .radius = Theme::RADIUS_CARD, .stroke = 4}, {}});
    tab.Icon("effects/glow", 260).Tint(Theme::WHITE.WithAlpha(0.45f)).Top(0, 80);
    // The holder carries the lift and scale of the active tab, and the icon inside it the press
    // and the fade. On a single node they would overwrite each other.
    const Node holder = node.Group("Holder");
    const Node icon = holder.Icon(std::move(sprite), 130);

    // Halfway, at 0.5, the button is 292 wide, the tab sits at 23, and the icon is raised by 35
    // and scaled by 1.15. The nodes are captured by value, since the clips outlive this function.
    const auto pose = [=, tabAlpha = Motion::Alpha(tab)](float active) {
        node.Size(Lerp(NARROW, WIDE, active), BOTTOM_BAR_ROOM);
        tab.rect().SetAnchoredPosition({0, Lerp(-20.f, 66.f, active)});
        tabAlpha(active);
        holder.At(0, 70 * active).Scale(Lerp(1.f, 1.3f, active));
    };
    const auto turnTo = [&](float active) {
        // Starts from the opposite pose, so the same code serves for raising a tab and for
        // lowering it.
        return Clip().Float(pose, {{0, 1 - active}, {SWITCH_SECONDS, active, Ease::OutCubic}});
    };
    const auto fadeTo = [icon](float alpha) {
        return Clip().Sampled(0, [=](float) { icon.Tint(Theme::WHITE.WithAlpha(alpha)); });
    };
    node.Add<Animator>()
        .OnBool("IsActive", turnTo(1), turnTo(0), 0)
        .OnBool("IsPressed", Motion::Press(icon), Motion::Release(icon), 1)
        .OnBool("IsDisabled", fadeTo(0.4f), fadeTo(1), 2);
}

}  // namespace

void AddBottomBar(Node parent) {
    const Node bar = parent.Group("[Panel] Main Menu", 0, BOTTOM_BAR_ROOM).Bottom(0, BOTTOM_BAR_ROOM / 2).FullWidth();
    const Node plate = bar.Layer("Plate").Stretch({-BLEED, 0, -BLEED, 0}).BlocksTouches();
    // Insets run left, top, right, bottom, and a negative one reaches outside. The first layer is
    // a fade over the 20 units above the bar, the second carries the dark on for a bar's height
    // below it, and the last is an edge 5 high along the top.
    plate.Add<Plate>().layers = {
        {{.fill = {Theme::INK.WithAlpha(0), Theme::INK.WithAlpha(0.3f)}}, {0, -20, 0, BOTTOM_BAR_ROOM}},
        {{.fill = Theme::INK}, {0, BOTTOM_BAR_ROOM, 0, -BOTTOM_BAR_ROOM}},
        {{.fill = Theme::DARK_BAR}, {}},
        {{.fill = BAR_EDGE}, {0, 0, 0, BOTTOM_BAR_ROOM - 5}},
    };

    const Node row = bar.Row(0);
    AddButton(row, UI::ScreenID::quest, "icons/quest", "menu_quest");
    AddButton(row, UI::ScreenID::shop, "icons/shop", "menu_shop");
    AddButton(row, UI::ScreenID::battle, "icons/battle", "menu_battle");
    AddButton(row, UI::ScreenID::leaderboard, "icons/trophy", "menu_leaderboard");
    bar.Add<UI::PanelMainMenu>().label = bar.Label("", 46).Outlined(Theme::BLUE.lip).MaxWidth(NARROW).Bottom(0, 48);
}

}  // namespace Golf::App
