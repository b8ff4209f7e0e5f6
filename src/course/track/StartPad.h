#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf {

// Marks the point on the floor where the ball begins.
class StartPad : public Component {};

// Marks the line painted behind it.
class StartLine : public Component {};

}  // namespace Golf
