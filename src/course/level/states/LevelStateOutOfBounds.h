#pragma once

#include "course/level/LevelStateBase.h"
#include "engine/motion/Routine.h"

namespace Golf::World {

// The ball is lost, and about to come back.
class LevelStateOutOfBounds final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::OutOfBounds; }
    bool AllowCameraRotation() const override { return false; }
    void OnEnter(LevelStateBase* previous) override;

private:
    Routine Revive();
};

}  // namespace Golf::World
