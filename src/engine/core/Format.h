#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

// Fills "{0}", "{1}"... in an authored text. Other braces stay as they are, so a bad translation cannot throw.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPlaceholders(pattern, {fmt::to_string(args)...});
}

}  // namespace Engine
