#pragma once

#include <optional>
#include <string>

#include "course/data/TrackData.h"

namespace Engine {
class GameObject;
}

namespace Golf::World {

// A course of the catalogue, from which any number of live courses can be made.
class TrackTemplate {
public:
    // A shipped course, whose file is read when it is first needed.
    TrackTemplate(int num, std::string assetName);
    explicit TrackTemplate(TrackData definition);

    int num() const { return number; }
    // Throws an AssetError that names the file when that is broken.
    const TrackData& data() const;
    // Builds the course, awake and in its own skin.
    TrackConstructor& Instantiate(GameObject* parent = nullptr) const;

private:
    int number;
    std::string assetName;
    mutable std::optional<TrackData> loaded;
};

}  // namespace Golf::World
