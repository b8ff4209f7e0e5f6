#pragma once

#include "engine/core/Handle.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Rigidbody;
}

namespace Golf::World {

// Decides when a ball has stopped, and whether it stopped somewhere that it can be played from.
class BallPutToSleep {
public:
    enum class SleepResult { none = 0, roll = 1, ground = 2, outofbounds = 4 };

    static constexpr float MIN_TIME_BEFORE_SLEEP = 0.5f;
    static constexpr float MIN_VELOCITY_BEFORE_SLEEP_SQR = 0.075f;

    explicit BallPutToSleep(Rigidbody& rigidbody);

    // Call it once a frame: it counts the frames' time.
    SleepResult CheckForBallSleep();
    void ResetTimer() { sleepTimer = 0; }

private:
    SleepResult KeepRolling();

    Handle<Rigidbody> rigidbody;
    float sleepTimer = 0;  // how long the ball has been slow
};

}  // namespace Golf::World
