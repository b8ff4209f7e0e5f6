#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// "Golf.Core.GameManager"
std::string TypeName(const std::type_info& type);
// "GameManager"
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
