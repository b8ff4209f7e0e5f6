/*
 * Parses, reads and writes JSON for the server, with broken input answered by an empty optional
 * instead of an exception. Text is scanned for its nesting before the parser sees it, and files
 * take the same path once read. The member helpers let callers look up optional fields without
 * testing for them first.
 */
#include "server/common/Json.h"

#include "server/common/RegularFile.h"

namespace Server {
namespace {

constexpr int MAX_NESTING = 64;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    // Stops as soon as the depth reaches 65, however long the text is.
    for (std::size_t i = 0; i < text.size() && depth <= MAX_NESTING; ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the escaped character, so that \" does not end the string and hide or expose
            // the brackets after it.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > MAX_NESTING;
}

bool IsZero(const Json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().empty();
    if (value.is_boolean()) return !value.get<bool>();
    // For what is left, empty() is true of null, [] and {}.
    return value.is_number() ? value == 0 : value.empty();
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    std::error_code error;
    const auto text = RegularFile::Read(file, error);
    // A missing file leaves `problem` empty, which is how a caller tells it from an unreadable
    // one.
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (!text) {
        problem = RegularFile::WhyUnread(file.filename().string(), error);
        return std::nullopt;
    }
    auto value = ParseJson(*text);
    if (!value) problem = file.filename().string() + " is not JSON";
    return value;
}

std::string ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view name) {
    // Static, so that the reference returned stays valid; a found member's lasts only as long as
    // `object` holds it.
    static const Json NONE;
    const auto found = object.find(name);
    return found == object.end() ? NONE : *found;
}

std::string TextMember(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    return member.is_null() ? "" : member.get<std::string>();
}

Json WithoutZeros(Json object) {
    // Only the top level is cleared: {"a":0,"b":{"c":0}} becomes {"b":{"c":0}}. A value that is no
    // object makes get_ref throw.
    std::erase_if(object.get_ref<Json::object_t&>(), [](const auto& member) { return IsZero(member.second); });
    return object;
}

}  // namespace Server
