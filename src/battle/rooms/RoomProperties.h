#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"
#include "foundation/Namespaces.h"

namespace Services::GolfMultiplayer {

// What a player or a room publishes, by hash name: the key under which a property travels.
using Properties = std::map<std::string, Json>;

// One property that a room starts with.
template <class T>
struct HashEntriesPreloaded {
    std::string hashName;
    T value{};

    bool operator==(const HashEntriesPreloaded&) const = default;
};

using HashEntriesIntPreloaded = HashEntriesPreloaded<int>;
using HashEntriesStringPreloaded = HashEntriesPreloaded<std::string>;
using HashEntriesBoolPreloaded = HashEntriesPreloaded<bool>;
using HashEntriesV3Preloaded = HashEntriesPreloaded<Vec3>;
using HashEntriesQuetPreloaded = HashEntriesPreloaded<Quat>;
using HashEntriesListIntPreloaded = HashEntriesPreloaded<std::vector<int>>;

struct PreloadedProperties {
    std::vector<HashEntriesIntPreloaded> preloadedRoomIntProperties;
    std::vector<HashEntriesV3Preloaded> preloadedRoomV3Properties;
    std::vector<HashEntriesQuetPreloaded> preloadedRoomQuatProperties;
    std::vector<HashEntriesStringPreloaded> preloadedRoomStringProperties;
    std::vector<HashEntriesBoolPreloaded> preloadedRoomBoolProperties;
    std::vector<HashEntriesListIntPreloaded> preloadedRoomListintProperties;
};

}  // namespace Services::GolfMultiplayer
