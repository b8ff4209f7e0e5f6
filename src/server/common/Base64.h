#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Server::Base64 {

// The standard alphabet, padded.
std::string Encode(std::string_view bytes);

// The alphabet for addresses and tokens, not padded.
std::string EncodeUrl(std::string_view bytes);

// Takes either alphabet, padded or not.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Server::Base64
