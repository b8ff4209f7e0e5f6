#pragma once

#include "course/track/TrackPartBase.h"

namespace Golf::World {

// A straight, rising or falling part.
class TrackPartLine : public TrackPartBase {
public:
    using TrackPartBase::TrackPartBase;

private:
    // A slope's origin is at the level of its low end.
    void UpdatePosition() override {
        TrackPartBase::UpdatePosition();
        if (type == TrackPartType::LineDown) transform().SetPosition(transform().position() + Axis::DOWN * Height());
    }
};

}  // namespace Golf::World
