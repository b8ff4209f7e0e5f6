#pragma once

namespace Golf::App {

// Connects what the foundation and the platform call on higher floors, for the run.
void ConnectCrossings();

}  // namespace Golf::App
