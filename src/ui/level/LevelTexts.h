#pragma once

#include <string>
#include <string_view>

namespace Golf::UI {

// "Level 12"
std::string LevelTitle(int levelNum);
// "+3 Hits!"
std::string GainText(int amount, std::string_view name);

}  // namespace Golf::UI
