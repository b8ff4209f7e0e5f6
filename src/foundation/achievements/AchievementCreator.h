#pragma once

#include "engine/scene/Component.h"

namespace Golf {

// A marker without behaviour: achievements are authored in data/achievements.json.
class AchievementCreator final : public Engine::Component {};

}  // namespace Golf
