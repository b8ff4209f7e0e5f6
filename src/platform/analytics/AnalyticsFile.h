#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Json.h"

namespace Platform {

// Stands in for one analytics service: what it is told becomes a JSON line of analytics/<service>.jsonl in the data
// folder, and nothing leaves the machine.
class AnalyticsFile {
public:
    // A full file, or a pipe or folder where the file should be, replaces the one older file, <service>.jsonl.old.
    static constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

    explicit AnalyticsFile(std::string_view service);

    const std::filesystem::path& path() const { return file; }

    // An event without parameters has null for them.
    void LogEvent(std::string_view name, Engine::Json parameters) const;
    void SetUserProperty(std::string_view name, std::string_view value) const;

private:
    void Append(Engine::Json line) const;

    std::filesystem::path file;
};

}  // namespace Platform
