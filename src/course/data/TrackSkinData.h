#pragma once

#include <string>
#include <vector>

#include "course/data/DecorationSize.h"
#include "course/data/TrackSkinType.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "foundation/Namespaces.h"

namespace Golf {

// The look of a course. The track's meshes are white, so these materials give it all its colour.
struct TrackSkinData {
    struct DecorationPrefab {
        std::string id;
        World::DecorationSize size = World::DecorationSize::None;
        int variant = 0;
    };

    TrackSkinType type = TrackSkinType::Default;
    Environment materialSky;
    Material materialTrackGround;      // the body under the floor
    Material materialTrackGroundLine;  // the floor
    Material materialTrackBound;
    Material materialLine;  // the trim
    Material materialLineTop;
    Material materialFinishHole;
    Material materialFinishHoleDown;
    std::vector<DecorationPrefab> DecorationPrefabs;

    Material materialKeel;  // the body's lower band
    Material materialPillar;
    Material materialSlope;
    Material materialWallShade;

    // Null when the skin has none of that size.
    const DecorationPrefab* GetRamdonDecoration(World::DecorationSize size) const;

    // One skin for each world.
    static const std::vector<TrackSkinData>& all();
    // Null for `Default`.
    static const TrackSkinData* Find(TrackSkinType type);
};

}  // namespace Golf
