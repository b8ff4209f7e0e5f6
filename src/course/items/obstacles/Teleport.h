#pragma once

#include "course/items/obstacles/ObstacleBase.h"

namespace Engine {
class ParticleSystem;
}

namespace Golf::World {

class LevelStateBase;

// One end of a pair of teleports. A ball keeps its velocity on the way through.
class Teleport final : public ObstacleBase {
public:
    enum class ActionType { twosides, enter, exit };

    // Seconds for which every teleport refuses after a jump, so that the far end does not send the ball straight back.
    static constexpr float TIMEOUT_TIME = 0.1f;
    static bool& IsTeleporting();

    Teleport() : ObstacleBase(ObstacleType::Teleport) {}

    ActionType action = ActionType::twosides;
    Handle<ParticleSystem> particle;
    Handle<Teleport> nextPoint;

    void MakeTeleportation(GameObject& ball);
    bool CanTeleport() const;
    // Where the centre of an arriving ball goes.
    Vec3 GetPosition() const;

    // Finds the teleport that shares this one's link.
    void OnUpdatePart() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStateChange(LevelStateBase& state);
};

}  // namespace Golf::World
