#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

// The text with one value replaced, repeated or removed; none for what is not JSON.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed);

}  // namespace Fuzz
