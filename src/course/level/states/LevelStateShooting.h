#pragma once

#include "course/level/LevelStateBase.h"

namespace Golf::World {

// The ball is under way. The hit counts when this phase is left, however the shot ended.
class LevelStateShooting final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::Shooting; }
    // A ball that a pad or a prop never lets rest is given up after this many seconds.
    static constexpr float LONGEST_SHOT = 20;
    // The shot ran out of time; the ball has not left the course for all that.
    bool isGivenUp() const { return shotTime > LONGEST_SHOT; }

    void OnEnter(LevelStateBase* previous) override;
    void OnExit(LevelStateBase& next) override;
    void OnUpdate() override;

private:
    float shotTime = 0;
};

}  // namespace Golf::World
