#pragma once

#include "engine/physics/simulation/Contact.h"

#include <memory>
#include <span>

namespace Engine {

// Bullet's sequential-impulse solver, given one ball and its filtered contacts at a time. Nothing carries over from
// one call to the next, which is what lets a shot repeat bit for bit.
class ContactSolver {
public:
    // A slower touch does not bounce.
    static constexpr float BOUNCE_SPEED = 0.2f;

    struct Result {
        Vec3 velocity;
        Vec3 push;  // Moves the ball out of what it overlaps without giving it speed.
    };

    ContactSolver();
    ~ContactSolver();

    Result Solve(Vec3 velocity, std::span<const Contact> contacts);

private:
    class Bullet;
    std::unique_ptr<Bullet> bullet;
};

}  // namespace Engine
