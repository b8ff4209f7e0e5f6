/*
 * Connects a menu button to its owning panel, passes clicks on to it and builds the button's
 * control id from its screen.
 */
#include "ui/menu/ButtonMainMenu.h"

#include "engine/core/EnumName.h"
#include "ui/menu/PanelMainMenu.h"

namespace Golf::UI {

void ButtonMainMenu::Init(PanelMainMenu& owner) {
    panel = owner;
    animator = GetComponent<Animator>();
}

void ButtonMainMenu::OnPointerClick(const PointerEvent&) {
    // A click before Init has set the panel is ignored.
    if (panel) panel->OnClick(*this);
}

std::string ButtonMainMenu::controlId() const {
    return fmt::format("PanelMainMenu.{}", EnumName(screenID));
}

}  // namespace Golf::UI
