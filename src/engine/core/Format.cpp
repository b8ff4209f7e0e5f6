/*
 * Substitutes in a single pass, so braces inside an inserted value are never read as placeholders.
 */
#include "engine/core/Format.h"

namespace Engine {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool isPlaceholder = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // A character below '0' gives a negative number that wraps to a huge index and fails the
        // range check.
        const std::size_t index = isPlaceholder ? pattern[at + 1] - '0' : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace Engine
