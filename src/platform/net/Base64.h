#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Base64 {

// The standard alphabet, padded.
std::string Encode(std::string_view bytes);
// Takes the standard alphabet or that of tokens, padded or not.
std::optional<std::string> Decode(std::string text);

}  // namespace Platform::Base64
