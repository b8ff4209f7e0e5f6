#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/EnumName.h"
#include "engine/scene/GameObject.h"

namespace Extension {

void SetLayer(Engine::GameObject& parent, int layer, bool includeChildren = false);

// 64 lower-case hexadecimal digits.
std::string ComputeSHA256(std::string_view text);

// How a log line or a guest's name shows a user id. The whole id is half of what opens a guest's account, and its
// first characters are enough to tell two players apart.
inline constexpr std::size_t SHOWN_ID_CHARACTERS = 6;
inline std::string_view ShortUserId(std::string_view userId) {
    return userId.substr(0, SHOWN_ID_CHARACTERS);
}

// Letters are compared without regard to case; an unknown name throws.
template <class T>
T ToEnum(std::string_view value) {
    if (const std::optional<T> parsed = Engine::ParseEnum<T>(value)) return *parsed;
    throw std::invalid_argument("No such enumerator: " + std::string(value));
}

}  // namespace Extension
