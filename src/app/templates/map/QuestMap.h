#pragma once

#include "app/templates/kit/Frames.h"

namespace Golf::App {

// The map's screen. It is drawn on the open sea, which `screens` must have behind it.
void AddQuestMapScreen(Node screens, const Interface& ui);

}  // namespace Golf::App
