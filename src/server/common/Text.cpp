#include "server/common/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Server {

Form::Form(std::string_view encoded) {
    std::string text(encoded);
    std::ranges::replace(text, '+', ' ');
    for (const std::string_view field : Split(text, '&')) {
        const std::size_t equals = field.find('=');
        const std::string_view value = equals == field.npos ? "" : field.substr(equals + 1);
        fields.emplace(PercentDecode(field.substr(0, equals)), PercentDecode(value));
    }
}

std::string Form::Get(const std::string& name) const {
    const auto values = GetAll(name);
    return values.empty() ? "" : values.front();
}

std::vector<std::string> Form::GetAll(const std::string& name) const {
    std::vector<std::string> values;
    for (auto [field, end] = fields.equal_range(name); field != end; ++field) values.push_back(field->second);
    return values;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::string_view> After(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = text.data() + i + 1;
            unsigned char escaped = 0;
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                i += 2;
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string ToLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

std::size_t CountCharacters(std::string_view utf8) {
    const auto startsCharacter = [](unsigned char c) { return (c & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::ranges::count_if(utf8, startsCharacter));
}

}  // namespace Server
