#pragma once

#include <sstream>

#include "engine/storage/Json.h"
#include "platform/net/Base64.h"
#include "support/EngineTest.h"

namespace Testing {

// Traffic recorded on the real services, a JSON object a line.
inline std::vector<Engine::Json> ReadRecording(std::string_view name) {
    std::vector<Engine::Json> lines;
    std::istringstream file(ReadFixture("protocols/" + std::string(name) + "-exchanges.jsonl"));
    for (std::string line; std::getline(file, line);) lines.push_back(Engine::Json::Parse(line));
    return lines;
}

inline Engine::Json TokenClaims(const std::string& token) {
    const auto start = token.find('.') + 1;
    return Engine::Json::Parse(Platform::Base64::Decode(token.substr(start, token.rfind('.') - start)).value());
}

// Ids and tokens differ from run to run: this keeps which of ours stands for which recorded one.
class Aliases {
public:
    void Learn(const std::string& recorded, const std::string& ours) { aliases[recorded] = ours; }
    bool Knows(const std::string& recorded) const { return aliases.contains(recorded); }

    std::string Apply(std::string text) const {
        for (const auto& [recorded, ours] : aliases) {
            for (auto at = text.find(recorded); at != text.npos; at = text.find(recorded, at + ours.size())) {
                text.replace(at, recorded.size(), ours);
            }
        }
        return text;
    }

private:
    std::map<std::string, std::string> aliases;
};

}  // namespace Testing
