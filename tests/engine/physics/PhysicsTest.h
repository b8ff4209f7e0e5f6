#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Engine;

// A ball that lies at the origin as soon as there is a floor at y = 0.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float RADIUS = 0.06f;

    PhysicsTest() { ball.gameObject().AddComponent<SphereCollider>(RADIUS); }

    BoxCollider& AddBox(Vec3 center, Vec3 size, PhysicsMaterial material = PhysicsMaterial::Ground()) {
        auto& box = Spawn<BoxCollider>(size);
        box.material = material;
        box.transform().SetPosition(center);
        return box;
    }
    BoxCollider& AddFloor() { return AddBox({0, -0.25f, 0}, {60, 0.5f, 60}); }
    // 0.1 thick and 0.2 high, along z.
    BoxCollider& AddWall(float x, float z, float length) {
        return AddBox({x, 0.1f, z}, {0.1f, 0.2f, length}, PhysicsMaterial::Wall());
    }

    void Shoot(Vec2 from, float yaw, float impulse) {
        ball.SetPosition({from.x, RADIUS, from.y});
        ball.SetVelocity(YawToDirection(yaw) * impulse);
    }
    // Calls `watch` after every step.
    void Simulate(
        float seconds, const std::function<void()>& watch = [] {}) {
        for (int step = 0; step < std::lround(seconds / 0.02f); ++step) {
            Physics::Step();
            watch();
        }
    }

    Rigidbody& ball = Spawn<Rigidbody>();
};

}  // namespace Testing
