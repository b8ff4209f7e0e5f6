#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace Testing {

// The parameters of every event of that name that the analytics services heard in this data folder, oldest first,
// as the engine vendor's service keeps them (null for an event without parameters).
std::vector<Engine::Json> SentEvents(std::string_view event);

}  // namespace Testing
