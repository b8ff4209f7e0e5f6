#pragma once

#include "engine/physics/simulation/Surroundings.h"

#include <span>

namespace Engine {

// The simulated state of a ball, and the rules that carry it through a step.
class BallMotion {
public:
    // Units a second. The drag before each substep holds every ball to it, whatever pushed it.
    static constexpr float MAX_SPEED = 25;

    explicit BallMotion(Rigidbody& ball) : surroundings(ball) {}

    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;  // For the coming step.
    bool useGravity = true;
    bool isFrozen = false;
    bool isGrounded = false;
    bool isAsleep = false;
    bool isLaunched = false;  // Free of the lift cap until it has slowed below it.

    void Step(const SphereCollider& sphere);
    void Stop();
    void LeaveEverything() { surroundings.LeaveEverything(); }
    // Of the last step. A sleeping ball keeps them.
    const std::vector<BallTouch>& touches() const { return surroundings.touches(); }

private:
    void Advance(std::span<const Contact> contacts);
    void ApplyDrag(const Contact* floor);
    void CapLift();

    Surroundings surroundings;
};

}  // namespace Engine
