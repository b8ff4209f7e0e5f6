#pragma once

#include <optional>

#include "course/level/LevelStateBase.h"
#include "engine/motion/Routine.h"

namespace Golf::World {

// The player is out of hits.
class LevelStateLose final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::Lose; }
    bool AllowCameraRotation() const override { return false; }
    void OnEnter(LevelStateBase* previous) override;
    void OnExit(LevelStateBase& next) override;

private:
    Routine CloseIn();
    Routine PlayOnAfterStepBack();

    std::optional<int> lostAtHit;  // the hits used when the player was last told
};

}  // namespace Golf::World
