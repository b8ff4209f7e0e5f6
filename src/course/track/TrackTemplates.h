#pragma once

namespace Golf::World {

// The parts, their trims and the scenery.
void RegisterTrackTemplates();

}  // namespace Golf::World
