#pragma once

#include "course/items/obstacles/Surface.h"

namespace Golf::World {

class LevelStateBase;

// A fast ball skims over water; a slow one sinks through.
class WaterSurface final : public Surface {
public:
    // Seconds for which the water stays open after a ball began to sink.
    static constexpr float TIMEOUT_TIME = 2.5f;
    static bool& IsDrowning();

    WaterSurface() : Surface(ObstacleType::Water) {}

    Handle<Collider> colliderWater;  // what the ball skims on

    bool CanDrown() const { return !IsDrowning(); }
    // Opens every water of the course.
    void StartDrown();
    void SetDrowning();
    void ResetTimeout();

    void OnEnable() override;
    void Start() override { ResetTimeout(); }
    void OnDisable() override;

private:
    void OnStateChange(LevelStateBase& state);
};

}  // namespace Golf::World
