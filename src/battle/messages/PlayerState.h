#pragma once

#include <string>

#include "engine/core/EnumName.h"

namespace Golf::Battle {

// How far a player has got. The values travel between phones.
enum class PlayerState { LeftGame = -2, AwayFromGame, NotConnected, Connected, Ready, Playing, Finished };

// EnumName knows no values below zero.
inline std::string ToString(PlayerState state) {
    if (state == PlayerState::LeftGame) return "LeftGame";
    return state == PlayerState::AwayFromGame ? "AwayFromGame" : Engine::EnumName(state);
}

}  // namespace Golf::Battle
