#pragma once

#include "course/props/PropClock.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// Moves its object as a pure function of the course's PropClock.
class MovingProp : public Component {
public:
    float headStart = 0;  // seconds of its motion that are already done when it sets off

    virtual void Pose(const PropMoment& moment) = 0;

    void Start() override;

protected:
    // Since it was first enabled, head start included.
    double SecondsOnItsOwn(const PropMoment& moment) const;

    Vec3 restPosition;  // local
    Quat restRotation;

private:
    Handle<PropClock> clock;
    double startedAt = 0;  // the clock's seconds
};

// Swings out to another local position and back, for ever, from when it is first enabled. In a battle it keeps to the
// shared clock alone, so that both players meet it in the same place.
class MovePlatform final : public MovingProp {
public:
    Vec3 pos2;
    float duration = 1;  // seconds for the way out and back

    void Pose(const PropMoment& moment) override;
};

// Slides to either side along its parent's x or z axis, once play has begun.
class SmoothMovePlatform final : public MovingProp {
public:
    float speed = 1;  // radians a second
    float distance = 1;
    bool moveLeft = false;  // it sets off towards the positive side
    bool moveX = false;

    void Pose(const PropMoment& moment) override;
};

// Spins about its own axes from when it is first enabled; in a battle its angle is a function of the shared clock.
class SimpleRotation final : public MovingProp {
public:
    // For a weight and a speed of 1.
    static constexpr float DEGREES_PER_SECOND = 50;

    float x = 0;
    float y = 0;
    float z = 0;
    float speed = 0;

    void Pose(const PropMoment& moment) override;
};

}  // namespace Golf::World
