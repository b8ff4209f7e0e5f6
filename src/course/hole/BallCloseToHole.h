#pragma once

#include "course/level/LevelStateBase.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// On the zone around the hole, where the crowd comments on a near thing.
class BallCloseToHole final : public Component {
public:
    void OnStateChange(LevelStateBase& state);
    void TryPlaySound();

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool isCloseToHole = false;  // and not yet commented on
    bool isMissAHole = false;    // the groan comes once a level
};

}  // namespace Golf::World
