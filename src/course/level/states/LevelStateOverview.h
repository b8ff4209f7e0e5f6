#pragma once

#include "course/level/LevelStateBase.h"
#include "engine/motion/Routine.h"

namespace Golf::World {

// The course builds itself up and the ball drops in. A battle then flies over the course and starts both players
// at the same moment.
class LevelStateOverview final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::Overview; }
    bool AllowCameraRotation() const override { return allowCameraRotation; }
    void OnEnter(LevelStateBase* previous) override;
    void OnExit(LevelStateBase& next) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine OverwiewHole();
    Routine IntroduceBattle();
    Routine OverviewCourseAnimation(float timeForward, float timeBack);

    RoutineHandle overview;
    bool allowCameraRotation = false;
};

}  // namespace Golf::World
