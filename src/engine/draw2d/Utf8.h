#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Takes the first character off `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t Pop(std::string_view& text);
// False, with nothing added, for a code that is no character.
bool Append(std::string& text, char32_t code);
int Length(std::string_view text);
void RemoveLast(std::string& text);

}  // namespace Engine::Utf8
