#include "engine/storage/JsonSalvage.h"

namespace Engine {
namespace {

constexpr std::size_t NONE = std::string_view::npos;
// Enough to step back over a cut escape pair ("\uD83D\uDE") or a cut UTF-8 sequence.
constexpr std::size_t LONGEST_CUT_SEQUENCE = 12;

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(" \t\r\n", at);
    return next == NONE ? text.size() : next;
}

// Just past the closing quote of the text that opens at `at`; NONE when the text runs to the end.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return NONE;
}

// Where the member's value that begins at `at` ends: at the comma or brace behind it; NONE when it runs to the end.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            const std::size_t end = EndOfString(text, i);
            if (end == NONE) return NONE;
            i = end - 1;
        } else if (letter == '{' || letter == '[') {
            ++depth;
        } else if (letter == '}' || letter == ']') {
            if (depth-- == 0) return i;
        } else if (letter == ',' && depth == 0) {
            return i;
        }
    }
    return NONE;
}

// The longest whole text that a quoted beginning still reads as.
std::string ReadableBeginning(std::string_view quoted) {
    for (std::size_t cut = 0; cut <= LONGEST_CUT_SEQUENCE && cut < quoted.size(); ++cut) {
        const std::string candidate = std::string(quoted.substr(0, quoted.size() - cut)) + '"';
        if (auto text = Json::TryParse(candidate); text && text->IsString()) return text->AsString();
    }
    return {};
}

// The next place after `at` where a member of the outer object may begin: a comma, then a quoted key. Inside a text
// that holds JSON every quote is escaped, so no such place lies within it.
std::size_t NextMember(std::string_view text, std::size_t at) {
    for (std::size_t comma = text.find(',', at + 1); comma != NONE; comma = text.find(',', comma + 1)) {
        const std::size_t next = SkipSpace(text, comma + 1);
        if (next < text.size() && text[next] == '"') return next;
    }
    return NONE;
}

}  // namespace

SalvagedObject SalvageObject(std::string_view text) {
    SalvagedObject salvaged;
    std::size_t at = SkipSpace(text, 0);
    if (at == text.size() || text[at] != '{') return salvaged;
    at = SkipSpace(text, at + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = EndOfString(text, at);
        const auto key = keyEnd == NONE ? std::nullopt : Json::TryParse(text.substr(at, keyEnd - at));
        std::size_t valueAt = key ? SkipSpace(text, keyEnd) : NONE;
        if (valueAt == text.size() || (valueAt != NONE && text[valueAt] != ':')) valueAt = NONE;
        if (valueAt == NONE) {
            at = NextMember(text, at);
            if (at == NONE) break;
            continue;
        }
        valueAt = SkipSpace(text, valueAt + 1);
        const bool isText = text.substr(valueAt, 1) == "\"";
        const bool isNested = text.substr(valueAt, 1) == "{" || text.substr(valueAt, 1) == "[";
        const std::size_t end = isText ? EndOfString(text, valueAt) : EndOfValue(text, valueAt);
        if (end == NONE) {
            std::string seen = isText     ? ReadableBeginning(text.substr(valueAt))
                               : isNested ? std::string(text.substr(valueAt))
                                          : std::string();
            if (!seen.empty()) salvaged.damaged.emplace_back(key->AsString(), std::move(seen));
            break;
        }
        // A member counts only where the next one, or the end, follows it: a spoiled quote can end a text early.
        const std::size_t after = SkipSpace(text, end);
        const bool isFollowed = after < text.size() && (text[after] == ',' || text[after] == '}');
        const auto value = isFollowed ? Json::TryParse(text.substr(valueAt, end - valueAt)) : std::nullopt;
        if (value) {
            if (!salvaged.members.Has(key->AsString())) salvaged.members.Set(key->AsString(), *value);
            if (text[after] == '}') break;
            at = SkipSpace(text, after + 1);
            continue;
        }
        const std::size_t next = NextMember(text, isFollowed ? after - 1 : valueAt);
        const std::size_t spoiledEnd = isFollowed ? end : next == NONE ? text.size() : next;
        const std::size_t inner = isText ? valueAt + 1 : valueAt;
        std::string spoiled(text.substr(inner, spoiledEnd - inner));
        if (isText && spoiled.ends_with('"')) spoiled.pop_back();
        if (isText || isNested) salvaged.damaged.emplace_back(key->AsString(), std::move(spoiled));
        if (next == NONE) break;
        at = next;
    }
    return salvaged;
}

}  // namespace Engine
