#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class PropClock;

// Moves its object as a pure function of the course's PropClock.
class MovingProp : public Component {
public:
    float headStart = 0;  // seconds of its motion that are already done when play begins

    virtual void Pose(double seconds) = 0;

    void Start() override;

protected:
    Vec3 restPosition;  // local
    Quat restRotation;
    Handle<PropClock> clock;
};

// Swings out to another local position and back, for ever.
class MovePlatform final : public MovingProp {
public:
    Vec3 pos2;
    float duration = 1;  // seconds for the way out and back

    void Pose(double seconds) override;
};

// Slides to either side along its parent's x or z axis.
class SmoothMovePlatform final : public MovingProp {
public:
    float speed = 1;  // radians a second
    float distance = 1;
    bool moveLeft = false;  // it sets off towards the positive side
    bool moveX = false;

    void Pose(double seconds) override;
};

// Spins about its own axes.
class SimpleRotation final : public MovingProp {
public:
    // For a weight and a speed of 1.
    static constexpr float DEGREES_PER_SECOND = 50;

    float x = 0;
    float y = 0;
    float z = 0;
    float speed = 0;

    void Pose(double seconds) override;
};

}  // namespace Golf::World
