#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/draw2d/TextStyle.h"

namespace Engine {

// A character with the look that the tags around it gave it.
struct StyledChar {
    char32_t code = 0;
    float size = 0;
    FontWeight weight = FontWeight::Black;
    std::optional<Color> color;  // none: the text's own
};

// Anything between angle brackets that is not a known tag stays as it was written.
std::vector<StyledChar> ParseMarkup(std::string_view text, const TextStyle& style);
std::string StripMarkup(std::string_view text);
// Makes what a player or a server wrote fit to stand inside a rich text: it shows as written, on one line.
std::string EscapeMarkup(std::string_view text);

}  // namespace Engine
