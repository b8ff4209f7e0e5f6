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

// Letters are compared without regard to case; an unknown name throws.
template <class T>
T ToEnum(std::string_view value) {
    if (const std::optional<T> parsed = Engine::ParseEnum<T>(value)) return *parsed;
    throw std::invalid_argument("No such enumerator: " + std::string(value));
}

}  // namespace Extension
