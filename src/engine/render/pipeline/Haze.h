#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Puts the haze's functions in front of a shader. Their `depth` is the distance below the deck.
inline std::string WithHaze(std::string_view source) {
    return std::string(R"(
float Sunk(float depth) { return (depth - 0.55) / 1.95; }
float Haze(float depth) { return clamp(Sunk(depth) * 1.9, 0.0, 1.0) * 0.88; }
float Presence(float depth) { return 1.0 - smoothstep(0.25, 1.0, Sunk(depth)); }
)")
        .append(source);
}

}  // namespace Engine
