#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw2d/Markup.h"

namespace Engine {

struct PlacedGlyph {
    StyledChar character;
    Vec2 pen;  // on the baseline
};

// A text broken into lines and placed around the origin: centred on it vertically, and starting at, centred on or
// ending at it horizontally, as the style's alignment says. Needs no GL context.
class TextLayout {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    static constexpr float LINE_HEIGHT = 1.25f;  // as a share of the line's largest size

    TextLayout() = default;
    // Lines break at newlines, and at blanks to stay within `wrapWidth`; a longer word sticks out.
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = UNLIMITED);

    // The text at the largest size, up to the style's own, at which it fits the box.
    static TextLayout Fitted(std::string_view text, const TextStyle& style, Vec2 box, bool wraps);

    std::span<const PlacedGlyph> glyphs() const { return placed; }
    Vec2 size() const { return extent; }

private:
    void AddLine(std::span<const StyledChar> line, const TextStyle& style);
    void Scale(float factor);

    std::vector<PlacedGlyph> placed;
    Vec2 extent;
};

}  // namespace Engine
