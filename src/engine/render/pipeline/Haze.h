#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Puts the haze's functions in front of a shader. Their `depth` is the distance below the deck.
inline std::string WithHaze(std::string_view source) {
    return std::string(R"(
const float CLEAR = 0.55;
const float GONE = 2.5;
float Sunk(float depth) { return (depth - CLEAR) / (GONE - CLEAR); }
float Haze(float depth) { return clamp(Sunk(depth) * 1.9, 0.0, 1.0) * 0.88; }
float Presence(float depth) { return 1.0 - smoothstep(0.25, 1.0, Sunk(depth)); }
)")
        .append(source);
}

}  // namespace Engine
