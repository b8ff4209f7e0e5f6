#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// The cup with its rim, its triggers and its flag.
void BuildFinishHole(GameObject& hole);

}  // namespace Golf::App
