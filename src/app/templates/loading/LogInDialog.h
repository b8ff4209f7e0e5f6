#pragma once

#include "engine/scene/GameObject.h"

namespace Golf::App {

// Makes `root` a canvas with the log-in dialog, above the loading screen and kept across scene loads.
void BuildLogInDialog(Engine::GameObject& root);

}  // namespace Golf::App
