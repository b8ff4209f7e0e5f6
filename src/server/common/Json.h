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

// A file that the operator gives the server. Nothing when it is missing, or with `problem` set to a line that names
// it when it is no regular file, cannot be read or holds no JSON.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& problem);

// Never throws: bytes that are not UTF-8 are replaced.
std::string ToText(const Json& value);

// The member, or null when it is missing or `object` is no object.
const Json& Member(const Json& object, std::string_view name);

// A text member; "" when it is missing or null. Throws Json::exception for another type.
std::string TextMember(const Json& object, std::string_view name);

// The object without its members that are null, 0, false, "" or empty, as both protocols write their answers.
Json WithoutZeros(Json object);

}  // namespace Server
