#pragma once

namespace Golf::App {

// A quest level's overlay, windows and tutorials, around their UI::UIManager.
void AddLevelInterface();

}  // namespace Golf::App
