#pragma once

#include "courses/simulation/Ground.h"

namespace Courses {

// Gives the bot what a casual player would play from spots all over the course, so that it has a shot wherever it lies.
void RecordBotShots(Simulator& simulator, const Ground& ground, TrackData& course);

}  // namespace Courses
