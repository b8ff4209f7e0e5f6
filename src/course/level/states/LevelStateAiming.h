#pragma once

#include "course/level/LevelStateBase.h"

namespace Golf::World {

// The ball lies still and the player may shoot it.
class LevelStateAiming final : public LevelStateBase {
public:
    using LevelStateBase::LevelStateBase;

    LevelState State() const override { return LevelState::Aiming; }
    bool AllowCameraRotation() const override { return !isAim; }
    void OnEnter(LevelStateBase* previous) override;
    void OnExit(LevelStateBase& next) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool isAim = false;  // a finger holds the ball

private:
    bool IsAiming(const PointerEvent& event) const { return isAim && event.finger == aimingFinger; }

    int aimingFinger = 0;
    float prePower = 0;  // the zoom last asked for
};

}  // namespace Golf::World
