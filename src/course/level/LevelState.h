#pragma once

#include <array>
#include <string_view>

namespace Golf::World {

enum class LevelState { None, Overview, Aiming, Shooting, OutOfBounds, InHole, Lose };

inline constexpr std::array<std::string_view, 7> LEVEL_STATE_NAMES{"None",        "Overview", "Aiming", "Shooting",
                                                                   "OutOfBounds", "InHole",   "Lose"};

constexpr std::string_view ToString(LevelState state) {
    return LEVEL_STATE_NAMES[static_cast<std::size_t>(state)];
}

}  // namespace Golf::World
