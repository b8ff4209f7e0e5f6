#pragma once

namespace Engine {

// Destroys every PerRun static. Only the runtime calls it.
void EndRun();

}  // namespace Engine
