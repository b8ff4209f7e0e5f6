/*
 * Loads the colours of four worlds from one JSON file and serves them by skin. The stored form is
 * a flat list of colours, which Unpacked regroups into an environment, single colours and a rock
 * array when Palettes is constructed; later lookups only index the result.
 */
#include "course/art/WorldPalette.h"

#include "course/camera/HomeView.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

namespace Golf::Art {
namespace {

struct StoredPalette {
    Color skyTop, skyMiddle, skyBottom, clouds, haze, shade;
    Color floor, floorDeep, wall, trim, bodyUpper, bodyLower, pillar;
    Color islandTop, islandLip, rockUpper, rockMiddle, rockLower;
    JSON_FIELDS(skyTop, skyMiddle, skyBottom, clouds, haze, shade, floor, floorDeep, wall, trim, bodyUpper, bodyLower,
                pillar, islandTop, islandLip, rockUpper, rockMiddle, rockLower)

    WorldPalette Unpacked() const {
        const Environment environment{skyTop, skyMiddle, skyBottom,       haze,
                                      shade,  clouds,    "effects/cloud", Environment::SunLeftOf(World::HomeView::YAW)};
        const std::array rock{rockUpper, rockMiddle, rockLower};
        // Filled by position: nearly all of these are Colors, so a wrong order would compile and
        // mix them up.
        return {environment, floor, floorDeep, wall, trim, bodyUpper, bodyLower, pillar, islandTop, islandLip, rock};
    }
};

struct StoredPalettes {
    StoredPalette grass, sand, canyon, snow;
    JSON_FIELDS(grass, sand, canyon, snow)
};

struct Palettes {
    Palettes() {
        const auto [grass, sand, canyon, snow] = Assets::Load<StoredPalettes>("data/palettes.json");
        // The index is the skin's enum value, so this order must match TrackSkinType. Grass fills
        // two slots because the default skin shares it.
        bySkin = {grass.Unpacked(), grass.Unpacked(), sand.Unpacked(), canyon.Unpacked(), snow.Unpacked()};
    }

    std::vector<WorldPalette> bySkin;
};

}  // namespace

const WorldPalette& WorldPalette::Of(TrackSkinType skin) {
    // A skin beyond the five entries throws std::out_of_range.
    return PerRun<Palettes>().bySkin.at(static_cast<size_t>(skin));
}

}  // namespace Golf::Art
