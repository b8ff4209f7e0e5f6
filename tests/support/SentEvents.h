#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace Testing {

// Every entry of an analytics service's file, oldest first; none when the file is missing.
std::vector<Engine::Json> AnalyticsEntries(const std::filesystem::path& file);

// The parameters of every event of that name that the analytics services heard in this data folder, oldest first,
// as the engine vendor's service keeps them (null for an event without parameters).
std::vector<Engine::Json> SentEvents(std::string_view event);

}  // namespace Testing
