/*
 * Reads analytics files of one JSON object a line, and picks the parameters of one event out of
 * them.
 */
#include "support/SentEvents.h"

#include <sstream>

#include "engine/storage/Files.h"

namespace Testing {

using namespace Engine;

std::vector<Json> AnalyticsEntries(const std::filesystem::path& file) {
    std::istringstream lines(Files::Read(file).value_or(""));
    std::vector<Json> entries;
    for (std::string line; std::getline(lines, line);) entries.push_back(Json::Parse(line));
    return entries;
}

std::vector<Json> SentEvents(std::string_view event) {
    std::vector<Json> sent;
    for (const Json& entry : AnalyticsEntries(Files::dataFolder() / "analytics" / "Vanta.jsonl")) {
        // Entries without an "event" field are passed over, as `Has` is asked first.
        if (entry.Has("event") && entry["event"].AsString() == event) sent.push_back(entry["parameters"]);
    }
    return sent;
}

}  // namespace Testing
