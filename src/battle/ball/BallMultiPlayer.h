#pragma once

#include <optional>

#include "course/ball/BallPutToSleep.h"
#include "course/versus/IOpponentBall.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class SphereCollider;
class TextMesh;
}  // namespace Engine

namespace Golf::Battle {
class BotBall;
}

namespace Golf::World {

// The opponent's ball. Only the shots and the resting places are reported; the rolling in between is simulated here.
class BallMultiPlayer final : public Component, public IOpponentBall {
public:
    Handle<Battle::BotBall> bot;
    Handle<TextMesh> textName;
    Event<> OnStartRolling;
    // Not raised for a ball that is holed, nor once the time is up.
    Event<> OnStopRolling;

    Vec3 position() const;
    bool IsBot() const override { return bot; }
    // Hidden after a hazard.
    bool IsDestroyed() const { return isDestroyed; }
    void SetIsDestroyed(bool destroyed) override { isDestroyed = destroyed; }

    void ToPosition(Vec3 position);
    void Shoot(Vec3 force);
    void SetPhysic(bool enable);
    void FreezePosition(bool freeze) override;
    void SetVisible(bool visible) override { gameObject().SetActive(visible); }
    void CheckIsStop() override;
    void OnFinished() { StopAllCoroutines(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WatchUntilStopped();

    Handle<Rigidbody> body;
    Handle<SphereCollider> sphere;
    std::optional<BallPutToSleep> ballPutToSleep;
    RoutineHandle stopWatch;
    bool isDestroyed = false;
};

}  // namespace Golf::World
