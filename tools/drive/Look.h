#pragma once

#include "drive/Driver.h"

namespace Drive {

// The "look" command: what the player sees, hears and could tap, and the state behind it.
void Look(Driver& driver, const Json& command, Json& answer);

// By the name of the window's class, without its namespace.
bool IsWindowOpen(std::string_view className);

}  // namespace Drive
