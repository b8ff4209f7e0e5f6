#pragma once

#include <optional>

#include "battle/rooms/RoomProperties.h"
#include "engine/scene/Template.h"

namespace Services::GolfMultiplayer {

// Names the network key of every property of a player or room, and lists the player templates.
struct MultiplayerSettings : PreloadedProperties {
    enum class Property {
        Ready,
        Position,
        Force,
        ArenaNameFilter,
        GameEndTime,
        Finished,
        InGame,
        Score,
        MastedId,
        Updated
    };

    struct CustomPropertiesHashEntry {
        MultiplayerSettings::Property Property;
        std::string hashName;
    };

    std::vector<CustomPropertiesHashEntry> AllMultiplayerKeys;
    std::vector<Template> AllPlayerPrefabs;

    // Property name to hash name and back, for the whole run.
    static std::map<std::string, std::string>& allKeysDictionary();
    static bool& InitializedMultiplayerSettings();

    // Rebuilds the key map. An entry that clashes with an earlier one or with a property's name is logged and skipped.
    void Init() const;
    // Throws std::out_of_range.
    const Template& GetPrefab(int index) const { return AllPlayerPrefabs.at(index); }

    // These three log what they cannot find. This one takes a property's name in any letter case, or a hash name.
    static std::optional<Property> ParseEnum(const std::string& text);
    static std::optional<Property> PropertyOf(const std::string& hashName);
    static std::optional<std::string> HashNameOf(Property property);
};

using CustomPropertiesHashEntry = MultiplayerSettings::CustomPropertiesHashEntry;

}  // namespace Services::GolfMultiplayer
