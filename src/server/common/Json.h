#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

using Json = nlohmann::json;

// Nothing for broken text, and for text nested deeply enough to overflow the stack of code that walks it.
std::optional<Json> ParseJson(std::string_view text);

// Nothing when the file is missing or broken.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);

// Never throws: bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value);

// The member, or null when it is missing or `object` is no object.
const Json& Member(const Json& object, std::string_view name);

// A text member; "" when it is missing or null. Throws Json::exception for another type.
std::string TextMember(const Json& object, std::string_view name);

// The object without its members that are null, 0, false, "" or empty, as both protocols write their answers.
Json WithoutZeros(Json object);

}  // namespace Server
