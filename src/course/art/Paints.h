/*
 * Turns hex literals into colours while compiling and names the palette that the art code shares.
 */
#pragma once

#include "engine/core/Color.h"
#include "foundation/Namespaces.h"

namespace Golf::Art {

// Being consteval, it works on literals only and costs nothing at run time. The cast keeps the low
// 32 bits, so extra leading digits would be dropped without an error.
consteval Color operator""_rgb(unsigned long long hex) {
    return Color::Hex(static_cast<std::uint32_t>(hex));
}

// The colours that are the same in every world.
inline constexpr Color WHITE = 0xFFFFFF_rgb;
inline constexpr Color CREAM = 0xFFF6E2_rgb;
inline constexpr Color INK = 0x23285A_rgb;
inline constexpr Color INDIGO = 0x4B3FB5_rgb;
inline constexpr Color CORAL = 0xFF6A5A_rgb;
inline constexpr Color WOOD = 0x9A5F3C_rgb;
inline constexpr Color GOLD = 0xFFD83F_rgb;
inline constexpr Color COIN_GOLD = 0xFFC21F_rgb;
inline constexpr Color HAZARD_PINK = 0xFF5AD1_rgb;
inline constexpr Color DOOR_TEAL = 0x22E6C3_rgb;
inline constexpr Color TELEPORT_VIOLET = 0xA468FF_rgb;
inline constexpr Color WATER_BLUE = 0x2BA4F5_rgb;
inline constexpr Color SAND_YELLOW = 0xFFDE8F_rgb;
inline constexpr Color ICE_BLUE = 0xB8F3FF_rgb;

}  // namespace Golf::Art
