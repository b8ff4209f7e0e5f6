#pragma once

#include "course/data/TrackPartData.h"

namespace Golf::World {

// The ground that a part covers, as (x, z) in its course. Parts are only ever turned by quarters.
struct Footprint {
    explicit Footprint(const TrackPartData& part);

    Vec2 min;
    Vec2 max;
    float floor;  // the height of its low end

    // 0 inside.
    float DistanceTo(Vec2 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    // Sharing an edge is no overlap.
    bool Overlaps(const Footprint& other) const;
};

}  // namespace Golf::World
