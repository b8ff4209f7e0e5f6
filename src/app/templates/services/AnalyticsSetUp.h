#pragma once

#include "engine/scene/GameObject.h"

namespace Golf::App {

// The analytics facade with the backends and keys of the settings, and the tracking consent.
void AddAnalytics(Engine::GameObject& object);

}  // namespace Golf::App
