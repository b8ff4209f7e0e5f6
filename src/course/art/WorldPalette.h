#pragma once

#include <array>

#include "course/data/TrackSkinType.h"
#include "engine/core/Math.h"
#include "engine/render/Environment.h"
#include "foundation/Namespaces.h"

namespace Golf::Art {

// The colours of one world, from assets/data/palettes.json.
struct WorldPalette {
    Environment environment;
    Color floor;
    Color floorDeep;  // For the strip that hugs the walls, and contact shadows.
    Color wall;
    Color trim;
    Color bodyUpper;
    Color bodyLower;
    Color pillar;
    Color islandTop;
    Color islandLip;
    std::array<Color, 3> rock;  // From the top stratum down.

    // The default skin has the grass world's.
    static const WorldPalette& Of(TrackSkinType skin);
};

}  // namespace Golf::Art
