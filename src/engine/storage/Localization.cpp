/*
 * Answers term lookups from one map, which Dictionary fills from the files under texts/en when it
 * is constructed; HasTerm and Text both reach it through PerRun.
 */
#include "engine/storage/Localization.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

namespace Engine::Localization {
namespace {

struct Dictionary {
    Dictionary() {
        for (const std::string& file : Assets::List("texts/en")) {
            // FromJson adds to the map without clearing it, so a term found in two files takes the
            // text of the later one.
            Assets::ReadJson(file, [&](const Json& json) { FromJson(json, texts); });
        }
    }

    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace

bool HasTerm(std::string_view term) {
    return PerRun<Dictionary>().texts.contains(term);
}

std::string Text(std::string_view term) {
    const auto& texts = PerRun<Dictionary>().texts;
    if (const auto found = texts.find(term); found != texts.end()) return found->second;
    if (!term.empty()) Log::Write(Log::Level::Fault, fmt::format("No text for the term {}", term));
    return std::string(term);
}

}  // namespace Engine::Localization
