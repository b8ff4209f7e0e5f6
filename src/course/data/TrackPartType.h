/*
 * Names the part types and tells turns from the rest; the values must run from 1 without gaps, in
 * the order of `NAMES`.
 */
#pragma once

#include <string_view>

namespace Golf::World {

enum class TrackPartType { Start = 1, Line = 2, TurnLeft = 3, TurnRight = 4, LineUp = 5, LineDown = 6, Finish = 7 };

constexpr std::string_view NameOf(TrackPartType type) {
    constexpr std::string_view NAMES[] = {"Start", "Line", "TurnLeft", "TurnRight", "LineUp", "LineDown", "Finish"};
    // Start, 1, reads index 0 and Finish, 7, reads index 6.
    return NAMES[static_cast<int>(type) - 1];
}

constexpr bool IsTurn(TrackPartType type) {
    return type == TrackPartType::TurnLeft || type == TrackPartType::TurnRight;
}

}  // namespace Golf::World
