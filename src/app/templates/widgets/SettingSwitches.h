#pragma once

#include "app/templates/kit/Node.h"
#include "ui/windows/WindowSwitches.h"

namespace Golf::App {

// A square button above its caption, for a row of them. Answers the button.
Node AddCaptionedButton(Node row, const Theme::Surface& surface, Sprite icon, std::string_view term);
// The window's three switches in a well of 720 by 264.
Node AddSettingSwitches(Node card, UI::WindowSwitches& window);

}  // namespace Golf::App
