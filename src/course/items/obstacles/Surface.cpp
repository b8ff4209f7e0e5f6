/*
 * Fits a surface without a size of its own to its part, again whenever the part changes. A sized
 * patch keeps its recorded placement.
 */
#include "course/items/obstacles/Surface.h"

#include "course/track/TrackPartBase.h"

namespace Golf::World {

void Surface::OnCreateOnTrackPart(TrackPartBase& part) {
    if (!coversPart()) return;
    transform().SetLocalPosition(Axis::UP * TrackPartBase::FLOOR_HEIGHT).SetLocalEulerAngles({}).SetLocalScale(1);
    const Vec2 size{part.Width(), part.Length()};
    // The new size is stored before the rebuild, and an unchanged one costs no rebuild.
    if (std::exchange(groundSize, size) != size) Reassemble();
}

void Surface::OnUpdatePart() {
    if (parentPart) OnCreateOnTrackPart(*parentPart);
}

}  // namespace Golf::World
