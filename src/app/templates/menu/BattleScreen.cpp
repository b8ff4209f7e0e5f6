/*
 * Makes the battle screen from a plain `ScreenBase`, with a backdrop and an outlined title and
 * nothing to press.
 */
#include "app/templates/menu/MenuParts.h"

namespace Golf::App {

void AddBattleScreen(Node screens, const Interface&) {
    const Node node = AddScreen<UI::ScreenBase>(screens, "Battle", UI::ScreenID::battle).node;
    AddBackdrop(node, Theme::BATTLE_BACKDROP);
    AddScreenArea(node).Label(Term("menu_battle_title"), 76).Outlined().Top(0, 60);
}

}  // namespace Golf::App
