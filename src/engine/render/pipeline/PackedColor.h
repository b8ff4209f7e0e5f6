#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// Four values of 0..1, as a vertex carries them.
using PackedColor = std::array<uint8_t, 4>;

inline PackedColor Pack(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
