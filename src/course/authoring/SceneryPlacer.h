#pragma once

#include <vector>

#include "course/data/TrackData.h"

namespace Golf::World {

// Islands of the course's skin all around it, none of which hides the track from the camera's home view. A course
// always gets the same ones.
std::vector<ItemOnTrackData> PlaceScenery(const TrackData& course);

}  // namespace Golf::World
