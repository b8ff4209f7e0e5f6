#pragma once

#include "ui/overlay/UIManager.h"

namespace Golf::App {

// All of a quest level's interface but the play area. Answers its hub, which takes the level's tutorials.
UI::UIManager& AddLevelInterface();

}  // namespace Golf::App
