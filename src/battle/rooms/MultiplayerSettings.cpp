/*
 * Turns the authored list of network keys into one map for the run and answers lookups from it in
 * both directions. Each accepted entry is stored twice, name to hash name and back, so one search
 * serves either way. Init has to run before hash names can be resolved; until then a lookup logs
 * an error and returns nothing.
 */
#include "battle/rooms/MultiplayerSettings.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Services::GolfMultiplayer {
namespace {

using Property = MultiplayerSettings::Property;

struct KeyMap {
    std::map<std::string, std::string> entries;
    bool isInitialized = false;
};

std::optional<std::string> LookUp(const std::string& key) {
    const auto& keys = MultiplayerSettings::allKeysDictionary();
    if (const auto found = keys.find(key); found != keys.end()) return found->second;
    Log::Error("[Multiplayer] Unknown property key: {}", key);
    return std::nullopt;
}

bool IsPropertyName(const std::string& text) {
    // Parsing ignores letter case, so the result is compared with the text again: "Ready" is a
    // property's name here, "ready" is not.
    const auto property = ParseEnum<Property>(text);
    return property && EnumName(*property) == text;
}

}  // namespace

std::map<std::string, std::string>& MultiplayerSettings::allKeysDictionary() {
    return PerRun<KeyMap>().entries;
}

bool& MultiplayerSettings::InitializedMultiplayerSettings() {
    return PerRun<KeyMap>().isInitialized;
}

void MultiplayerSettings::Init() const {
    auto& keys = allKeysDictionary();
    // Without this a second Init would find every entry clashing with itself.
    keys.clear();
    for (const auto& [property, hashName] : AllMultiplayerKeys) {
        const std::string name = EnumName(property);
        // The last test also refuses names that are not in the map yet. A hash name "Score" would
        // otherwise take the slot that the Score property needs.
        if (keys.contains(name) || keys.contains(hashName) || IsPropertyName(hashName)) {
            Log::Error("[Multiplayer] Duplicate property key skipped: {} = {}", name, hashName);
            continue;
        }
        keys[name] = hashName;
        keys[hashName] = name;
    }
    InitializedMultiplayerSettings() = true;
}

std::optional<Property> MultiplayerSettings::ParseEnum(const std::string& text) {
    // Names are tried first, so a property's name resolves without the map and logs nothing.
    if (const auto named = Engine::ParseEnum<Property>(text)) return named;
    const auto name = LookUp(text);
    return name ? Engine::ParseEnum<Property>(*name) : std::nullopt;
}

std::optional<Property> MultiplayerSettings::PropertyOf(const std::string& hashName) {
    const auto name = LookUp(hashName);
    // A property's name works here too: it yields the hash name, which ParseEnum looks up once
    // more to get back to the property.
    return name ? ParseEnum(*name) : std::nullopt;
}

std::optional<std::string> MultiplayerSettings::HashNameOf(Property property) {
    return LookUp(EnumName(property));
}

}  // namespace Services::GolfMultiplayer
