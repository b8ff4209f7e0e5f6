#pragma once

#include "course/items/obstacles/ObstacleBase.h"

namespace Golf::World {

// Water or ice: a patch of its record's size or, without one, the whole ground of its part.
class Surface : public ObstacleBase {
public:
    using ObstacleBase::ObstacleBase;

    // Along the item's own x and z.
    Vec2 extent() const { return data.hasSize() ? data.size : groundSize; }
    bool coversPart() const { return !data.hasSize(); }

    void OnCreateOnTrackPart(TrackPartBase& part) override;
    void OnUpdatePart() override;

private:
    Vec2 groundSize{1, 1};
};

// How slippery it is comes from its collider's material.
class IceSurface final : public Surface {
public:
    IceSurface() : Surface(ObstacleType::Ice) {}
};

// The ball's own contacts apply the drag.
class SandSurface final : public ObstacleBase {
public:
    SandSurface() : ObstacleBase(ObstacleType::Sand) {}
};

}  // namespace Golf::World
