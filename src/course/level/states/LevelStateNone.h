#pragma once

#include "course/level/LevelStateBase.h"

namespace Golf::World {

// The level waits to be started.
class LevelStateNone final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::None; }
    bool AllowCameraRotation() const override { return false; }
    void OnEnter(LevelStateBase* /*previous*/) override { isReady = true; }
};

}  // namespace Golf::World
