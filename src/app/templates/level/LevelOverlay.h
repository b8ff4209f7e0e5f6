#pragma once

#include "app/templates/kit/Frames.h"
#include "ui/overlay/UIManager.h"

namespace Golf::App {

// The bars, the message banner and the power gauge that lie over a quest level. The pause button opens `pause`.
void AddLevelOverlay(const Interface& ui, UI::UIManager& hub, UI::WindowPopUp& pause);

}  // namespace Golf::App
