#pragma once

#include "course/level/LevelStateBase.h"
#include "engine/motion/Routine.h"

namespace Golf::World {

// The course is over for the player: the ball is holed, or a battle's time is up.
class LevelStateInHole final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::InHole; }
    bool AllowCameraRotation() const override;
    void OnEnter(LevelStateBase* previous) override;
    void OnExit(LevelStateBase& next) override;
    void OnUpdate() override;

private:
    Routine Complete();
};

}  // namespace Golf::World
