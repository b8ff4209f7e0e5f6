#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Fills the image, and ends when `duration` seconds have passed.
Routine FillUp(Handle<Image> image, float duration, float passed = 0);

// "1:05". Hours are left out.
std::string MinutesAndSeconds(float seconds);

}  // namespace Golf::UI
