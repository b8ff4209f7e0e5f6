#pragma once

#include "course/data/ObstacleType.h"
#include "course/items/ItemOnTrackBase.h"

namespace Golf::World {

// An obstacle or surface. Kinds with no behaviour of their own are this class and a template.
class ObstacleBase : public ItemOnTrackBase {
public:
    // A moving prop has no type.
    explicit ObstacleBase(ObstacleType type = {}) : type(type) {}

    ObstacleType type;

    virtual void OnTrigger() {}
    virtual void OnCreateOnTrackPart(TrackPartBase&) {}
    virtual void OnRemoveFromTrackPart(TrackPartBase&) {}
};

}  // namespace Golf::World
