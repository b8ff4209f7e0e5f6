/*
 * Adapts the placing of a part to a quarter turn, where width and length trade roles towards the
 * part before.
 */
#include "course/track/TrackPartTurn.h"

#include "course/track/TrackBoundsList.h"

namespace Golf::World {

void TrackPartTurn::ShowOuterWalls() {
    bounds->SetVisible(TrackBoundType::left, type == TrackPartType::TurnLeft);
    bounds->SetVisible(TrackBoundType::right, type == TrackPartType::TurnRight);
    bounds->SetVisible(TrackBoundType::front, false);
    bounds->SetVisible(TrackBoundType::back, true);
}

float TrackPartTurn::GetDistanceToPrePart() const {
    // Measured along the old direction, a turn extends by its width, not its length.
    return (prePart->Length() + Width()) / 2;
}

void TrackPartTurn::UpdateSize() {
    SetLength(prePart->Width());
}

void TrackPartTurn::UpdateRotation() {
    transform().SetEulerAngles(prePart->transform().eulerAngles() + Axis::UP * Angle);
}

void TrackPartTurn::UpdateBoundsVisibility() {
    if (!bounds) return;
    // Runs first, so that stored sides can override the outer walls.
    if (isAutoPosition()) ShowOuterWalls();
    ApplyStoredSides();
}

}  // namespace Golf::World
