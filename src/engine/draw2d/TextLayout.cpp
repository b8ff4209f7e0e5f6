#include "engine/draw2d/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float SHRINK_STEP = 0.92f;
constexpr float MIN_SHRINK = 0.3f;
constexpr float FIT_TOLERANCE = 0.01f;  // a box cut to the text's own width must hold it, whatever the rounding

float Advance(const StyledChar& character) {
    return Font::Get(character.weight).Advance(character.code) * character.size;
}

// How many characters go on the first line; the one after them is the blank or newline that it ends at.
std::size_t LineLength(std::span<const StyledChar> text, float wrapWidth) {
    float width = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n') return i;
        if (text[i].code == U' ') lastBlank = i;
        width += Advance(text[i]);
        if (width > wrapWidth + FIT_TOLERANCE && lastBlank > 0) return lastBlank;
    }
    return text.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) {
    const std::vector<StyledChar> characters = ParseMarkup(text, style);
    for (std::span rest(characters); !rest.empty();) {
        const std::size_t length = LineLength(rest, wrapWidth);
        AddLine(rest.first(length), style);
        rest = rest.subspan(std::min(length + 1, rest.size()));
    }
    for (PlacedGlyph& glyph : placed) glyph.pen.y += extent.y / 2;
}

TextLayout TextLayout::Fitted(std::string_view text, const TextStyle& style, Vec2 box, bool wraps) {
    // Wrapping in a wider box and scaling the result down is the same as wrapping a smaller text.
    float factor = 1;
    TextLayout layout(text, style, wraps ? box.x : UNLIMITED);
    while (wraps && layout.extent.y * factor > box.y + FIT_TOLERANCE && factor > MIN_SHRINK) {
        factor *= SHRINK_STEP;
        layout = TextLayout(text, style, box.x / factor);
    }
    if (layout.extent.x * factor > box.x + FIT_TOLERANCE) factor = std::max(box.x, 0.f) / layout.extent.x;
    layout.Scale(factor);
    return layout;
}

void TextLayout::AddLine(std::span<const StyledChar> line, const TextStyle& style) {
    float width = 0;
    float largest = line.empty() ? style.size : 0;
    for (const StyledChar& character : line) {
        width += Advance(character);
        largest = std::max(largest, character.size);
    }

    const float height = largest * LINE_HEIGHT;
    const float before = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? width / 2 : width;
    Vec2 pen{-before, -extent.y - height / 2 - largest * Font::MIDLINE};
    for (const StyledChar& character : line) {
        if (character.code > U' ') placed.push_back({character, pen});
        pen.x += Advance(character);
    }
    extent = {std::max(extent.x, width), extent.y + height};
}

void TextLayout::Scale(float factor) {
    for (PlacedGlyph& glyph : placed) {
        glyph.pen = glyph.pen * factor;
        glyph.character.size *= factor;
    }
    extent = extent * factor;
}

}  // namespace Engine
