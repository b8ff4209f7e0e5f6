#pragma once

#include "course/level/LevelState.h"
#include "foundation/Namespaces.h"
#include "foundation/input/ITouchable.h"

namespace Golf::World {

class LevelController;

// One phase of a level. The controller owns one of each, and gives the current one its frames and its touches.
class LevelStateBase : public Utilites::ITouchable {
public:
    explicit LevelStateBase(LevelController& level) : level(level) {}
    ~LevelStateBase() override = default;

    virtual LevelState State() const = 0;
    virtual bool AllowCameraRotation() const { return true; }

    // `previous` is null for the level's first phase.
    virtual void OnEnter(LevelStateBase* previous) = 0;
    virtual void OnExit(LevelStateBase& /*next*/) {}
    virtual void OnUpdate() {}

    // The phase's own work is done or running. The controller clears it when the phase is left.
    bool isReady = false;

protected:
    LevelController& level;
};

}  // namespace Golf::World
