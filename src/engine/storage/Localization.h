#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"

// The texts that the player reads, by term: every file of assets/texts/en, merged.
namespace Engine::Localization {

bool HasTerm(std::string_view term);
// A term without a text is logged as a fault and shown as it is. The empty term has the empty text.
std::string Text(std::string_view term);

// The term's text with "{0}", "{1}"... filled in.
template <class First, class... Rest>
std::string Text(std::string_view term, const First& first, const Rest&... rest) {
    return Format(Text(term), first, rest...);
}

}  // namespace Engine::Localization
