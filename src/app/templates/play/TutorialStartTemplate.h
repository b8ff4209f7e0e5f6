#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// The hand that shows the first level's two gestures.
void BuildTutorialStart(GameObject& object);

}  // namespace Golf::App
