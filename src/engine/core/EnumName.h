#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of enumerators as the source spells them, for the values 0 to 99 of any `enum class`.
namespace Engine {
namespace EnumDetail {

inline constexpr int VALUE_LIMIT = 100;
using Names = std::vector<std::string_view>;  // by value; empty where a value has no name

// The compiler writes the template's arguments into the signature, by name where they have one.
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}
Names NamesIn(std::string_view signature);
std::optional<int> ValueOf(const Names& names, std::string_view name);

template <class Enum>
const Names& NamesOf() {
    static const Names names = []<int... Value>(std::integer_sequence<int, Value...>) {
        return NamesIn(Signature<static_cast<Enum>(Value)...>());
    }
    (std::make_integer_sequence<int, VALUE_LIMIT>());
    return names;
}

}  // namespace EnumDetail

// The number, for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
    const auto& names = EnumDetail::NamesOf<Enum>();
    const int number = static_cast<int>(value);
    const bool hasName = number >= 0 && number < std::ssize(names) && !names[number].empty();
    return hasName ? std::string(names[number]) : std::to_string(number);
}

// Letters are compared without regard to case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumDetail::ValueOf(EnumDetail::NamesOf<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Engine
