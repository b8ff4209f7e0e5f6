#pragma once

#include "engine/physics/simulation/Contact.h"

#include <vector>

namespace Engine {

// Leaves the contacts that a single seamless surface would give, deepest first. Without this a ball trips over the
// joints between floor boxes and banks up to 90 degrees wrong where two wall boxes meet.
void FilterContacts(std::vector<Contact>& contacts);

}  // namespace Engine
