#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Assets.h"

// Addresses, keys and ids: assets/settings.json, one section for each service, with the run's overrides on top.
namespace Engine::AppSettings {

// Lays the members of `overrides` over the settings, section by section.
void Override(const Json& overrides);
// Throws AssetError when the file is missing or is not a JSON object.
void OverrideFromFile(const std::filesystem::path& path);

void ReadSection(std::string_view section, const std::function<void(const Json&)>& read);

template <class Record>
Record Section(std::string_view section) {
    Record record{};
    ReadSection(section, [&](const Json& json) { FromJson(json, record); });
    return record;
}

}  // namespace Engine::AppSettings
