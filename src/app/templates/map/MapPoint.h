#pragma once

#include "app/templates/kit/Node.h"

namespace Golf::App {

// Makes the object a UI::ButtonMapPoint, anchored at the middle of its page's bottom edge.
void BuildMapPoint(GameObject& object);

}  // namespace Golf::App
