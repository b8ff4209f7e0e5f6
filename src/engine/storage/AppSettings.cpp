/*
 * Holds the run's settings as one Json tree that starts out as settings.json, and merges overrides
 * into it. ReadSection hands out one part of the tree and turns a JsonError from the reader into
 * an AssetError that names the section.
 */
#include "engine/storage/AppSettings.h"

#include "engine/core/PerRun.h"

namespace Engine::AppSettings {
namespace {

struct Settings {
    Json sections = Assets::Load<Json>("settings.json");
};

void Merge(Json& target, const Json& overrides) {
    for (const auto& [key, member] : overrides.AsObject()) {
        // A copy, merged and then set back. {"a": {"x": 1, "y": 2}} with {"a": {"x": 5}} on top
        // keeps y; a list, a plain value or null replaces the old member whole.
        Json merged = target[key];
        const bool areBothObjects = merged.IsObject() && member.IsObject();
        if (areBothObjects) Merge(merged, member);
        target.Set(key, areBothObjects ? merged : member);
    }
}

}  // namespace

void Override(const Json& overrides) {
    Merge(PerRun<Settings>().sections, overrides);
}

void OverrideFromFile(const std::filesystem::path& path) {
    // An absolute name stands for itself.
    Assets::ReadJson(std::filesystem::absolute(path).string(), Override);
}

void ReadSection(std::string_view section, const std::function<void(const Json&)>& read) {
    try {
        read(PerRun<Settings>().sections[section]);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("Settings, section {}: {}", section, error.what()));
    }
}

}  // namespace Engine::AppSettings
