/*
 * Reads, writes, counts and removes UTF-8 characters, relying on continuation bytes having the
 * form 10xxxxxx.
 */
#include "engine/draw2d/Utf8.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Pop(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A count of 1 is a
    // stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text`, to be read as the next character.
        if (text.empty() || !IsContinuation(text.front())) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool Append(std::string& text, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    constexpr char32_t LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each threshold passed adds a byte: 0x20AC passes two and becomes E2 82 AC.
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(LEAD_MARKS[following] | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    return true;
}

int Length(std::string_view text) {
    // Counts the bytes that start a character.
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

void RemoveLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace Engine::Utf8
