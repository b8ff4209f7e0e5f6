#include "platform/analytics/AnalyticsFile.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"

namespace Platform {

using namespace Engine;

AnalyticsFile::AnalyticsFile(std::string_view service)
    : file(Files::dataFolder() / "analytics" / fmt::format("{}.jsonl", service)) {}

void AnalyticsFile::LogEvent(std::string_view name, Json parameters) const {
    Json line = Json::Object{{"event", name}};
    if (!parameters.IsNull()) line.Set("parameters", std::move(parameters));
    Append(std::move(line));
}

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) const {
    Append(Json::Object{{"property", name}, {"value", value}});
}

void AnalyticsFile::Append(Json line) const {
    line.Set("time", Clock::UnixMilliseconds());
    const std::string text = line.Dump() + '\n';
    std::error_code unread;
    const std::uintmax_t size = std::filesystem::file_size(file, unread);
    // A pipe or a folder in its place is set aside as a full file is, so that the events go on into a file.
    const bool isUnusable = unread && !Files::IsMissing(unread);
    if (isUnusable || (!unread && size + text.size() > MAX_BYTES)) {
        std::filesystem::rename(file, file.string() + ".old", unread);
    }
    Files::Append(file, text);
}

}  // namespace Platform
