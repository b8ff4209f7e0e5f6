#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

// The fields of a query string or of a form, decoded. A name may occur more than once.
class Form {
public:
    explicit Form(std::string_view encoded = {});

    // The first value of that name, or "".
    std::string Get(const std::string& name) const;
    std::vector<std::string> GetAll(const std::string& name) const;

private:
    std::multimap<std::string, std::string> fields;
};

// The pieces between separators; empty ones are left out.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What follows the prefix, or nothing when the text starts otherwise.
std::optional<std::string_view> After(std::string_view text, std::string_view prefix);

std::string PercentDecode(std::string_view text);
std::string ToLower(std::string text);
bool HasControlCharacter(std::string_view text);
std::size_t CountCharacters(std::string_view utf8);

}  // namespace Server
