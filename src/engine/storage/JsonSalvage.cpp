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

}  // namespace

SalvagedObject SalvageObject(std::string_view text) {
    SalvagedObject salvaged;
    std::size_t at = SkipSpace(text, 0);
    if (at == text.size() || text[at] != '{') return salvaged;
    at = SkipSpace(text, at + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = EndOfString(text, at);
        const auto key = keyEnd == NONE ? std::nullopt : Json::TryParse(text.substr(at, keyEnd - at));
        if (!key) break;
        at = SkipSpace(text, keyEnd);
        if (at == text.size() || text[at] != ':') break;
        at = SkipSpace(text, at + 1);

        const bool isText = text.substr(at, 1) == "\"";
        const std::size_t end = isText ? EndOfString(text, at) : EndOfValue(text, at);
        if (end == NONE) {
            if (std::string beginning = isText ? ReadableBeginning(text.substr(at)) : ""; !beginning.empty()) {
                salvaged.cutKey = key->AsString();
                salvaged.cutText = std::move(beginning);
            }
            break;
        }
        const auto value = Json::TryParse(text.substr(at, end - at));
        if (!value) break;
        salvaged.members.Set(key->AsString(), *value);

        at = SkipSpace(text, end);
        if (at == text.size() || text[at] != ',') break;
        at = SkipSpace(text, at + 1);
    }
    return salvaged;
}

}  // namespace Engine
