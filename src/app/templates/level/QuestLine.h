#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// A UI::PanelQuest in a well.
Node AddQuestLine(Node card, float width);

}  // namespace Golf::App
