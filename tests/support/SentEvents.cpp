#include "support/SentEvents.h"

#include <sstream>

#include "engine/storage/Files.h"

namespace Testing {

using namespace Engine;

std::vector<Json> SentEvents(std::string_view event) {
    std::istringstream file(Files::Read(Files::dataFolder() / "analytics" / "Vanta.jsonl").value_or(""));
    std::vector<Json> sent;
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::Parse(line);
        if (entry.Has("event") && entry["event"].AsString() == event) sent.push_back(entry["parameters"]);
    }
    return sent;
}

}  // namespace Testing
