#pragma once

// The templates of everything that stands on a track. An item's origin is on the floor; which settings of its record
// each kind reads is told beside its builder.
namespace Golf::App {

// All of the groups below.
void RegisterItemTemplates();

void RegisterPickUpTemplates();
void RegisterObstacleTemplates();
void RegisterDoorTemplates();
void RegisterSurfaceTemplates();
void RegisterPropTemplates();

}  // namespace Golf::App
