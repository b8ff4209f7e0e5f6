/*
 * Parses hex colour text, refusing other lengths and stray characters.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // With eight digits the lowest byte is alpha: "#FF000080" gives red with 128 / 255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 255) / 255);
}

}  // namespace Engine
