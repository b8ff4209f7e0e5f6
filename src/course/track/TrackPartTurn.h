#pragma once

#include "course/track/TrackPartBase.h"

namespace Golf::World {

// A quarter turn. It already faces the new way and is entered from the side, so it is as long as the part before it
// is wide.
class TrackPartTurn : public TrackPartBase {
public:
    using TrackPartBase::TrackPartBase;

    float Angle = 0;  // degrees added to the yaw of the part before

    // Opens the entry and the exit, and closes the two outer sides.
    void ShowOuterWalls();

private:
    float GetDistanceToPrePart() const override;
    void UpdateSize() override;
    void UpdateRotation() override;
    void UpdateBoundsVisibility() override;
};

}  // namespace Golf::World
