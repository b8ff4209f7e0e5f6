/*
 * Reads enumerator names out of a compiler-written signature and looks them up again; a name's
 * index in the list is its value, so NamesIn keeps an empty slot for each number without a name.
 */
#include "engine/core/EnumName.h"

#include <algorithm>
#include <cctype>

namespace Engine::EnumDetail {
namespace {

bool IsWordCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

// "Golf::CurrencyID::Coin" ends in a name, "(Golf::CurrencyID)4" in a number.
std::string_view LastWord(std::string_view text) {
    const auto end = std::find_if(text.rbegin(), text.rend(), IsWordCharacter);
    const auto begin = std::find_if_not(end, text.rend(), IsWordCharacter);
    return {begin.base(), end.base()};
}

}  // namespace

Names NamesIn(std::string_view signature) {
    Names names;
    while (!signature.empty()) {
        // The last item has no comma after it, so the cut falls one short of the end and drops
        // only the closing character; the removal below then empties the text and ends the loop.
        const std::size_t itemEnd = std::min(signature.find(','), signature.size() - 1);
        const std::string_view word = LastWord(signature.substr(0, itemEnd));
        names.push_back(std::isdigit(word.front()) ? std::string_view() : word);
        signature.remove_prefix(itemEnd + 1);
    }
    return names;
}

std::optional<int> ValueOf(const Names& names, std::string_view name) {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    const auto found = std::ranges::find_if(names, [&](std::string_view candidate) {
        // Unnamed values are skipped, or an empty name would match the first of them.
        return !candidate.empty() && std::ranges::equal(candidate, name, {}, lower, lower);
    });
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

}  // namespace Engine::EnumDetail
