/*
 * Reads tags for weight, size and colour out of a text. OpenTags keeps one stack per property, and
 * a character takes the top of each or the base style where a stack is empty. ParseMarkup and
 * StripMarkup both try Consume at each position and treat what it refuses as plain text, so they
 * agree on what a tag is.
 */
#include "engine/draw2d/Markup.h"

#include <algorithm>
#include <charconv>

#include "engine/draw2d/Utf8.h"

namespace Engine {
namespace {

constexpr float MAX_SIZE_FACTOR = 8;

// With a base of 20, "150%" gives 30 and "200" is held to 160. Trailing letters, an empty text,
// zero and negative numbers give none.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercent = text.ends_with('%');
    if (isPercent) text.remove_suffix(1);
    float value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || !(value > 0)) return std::nullopt;
    return std::min(isPercent ? baseSize * value / 100 : value, baseSize * MAX_SIZE_FACTOR);
}

// The tags that are open at some place in a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : style(style) {}

    // Takes a known tag off the front of `text`; false when there is none.
    bool Consume(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // `text` is left untouched on failure, so the bracket goes on as an ordinary character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledChar Style(char32_t code) const {
        return {code, sizes.empty() ? style.size : sizes.back(), weights.empty() ? style.weight : weights.back(),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        // Without an equals sign npos + 1 wraps to 0 and this is the whole tag, which the branches
        // that follow then do not use.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return Open(weights, std::optional(FontWeight::Black));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(value, style.size));
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(value));
        if (tag == "/b") return Close(weights);
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        return false;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open still counts as a tag and vanishes. As each property has its
    // own stack, tags of different kinds may overlap.
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    TextStyle style;
    std::vector<FontWeight> weights;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<StyledChar> ParseMarkup(std::string_view text, const TextStyle& style) {
    std::vector<StyledChar> characters;
    OpenTags tags(style);
    while (!text.empty()) {
        if (!style.isRich || !tags.Consume(text)) characters.push_back(tags.Style(Utf8::Pop(text)));
    }
    return characters;
}

// "<b>" becomes "<<b></b>b>": the first bracket starts no known tag and is shown, the pair
// vanishes, and "b>" follows as text.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        escaped += letter == '\n' ? ' ' : letter;
        // An empty pair of tags parts the bracket from whatever name follows it.
        if (letter == '<') escaped += "<b></b>";
    }
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // The default style does no harm here, as the base size has no say in whether a size tag is
    // valid.
    OpenTags tags({});
    while (!text.empty()) {
        if (tags.Consume(text)) continue;
        // Going byte by byte is fine in UTF-8, where no byte of a longer character equals a
        // bracket.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace Engine
