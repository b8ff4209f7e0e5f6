#pragma once

#include "engine/physics/simulation/BallTouch.h"
#include "engine/physics/simulation/Contact.h"

#include <vector>

namespace Engine {

class KinematicMover;
class PhysicsWorld;
class Rigidbody;
class SphereCollider;

// Finds what one ball touches. It keeps the few colliders near the ball, and measures each again only once the ball has
// travelled far enough to reach or leave it. That skips nothing which could matter, so results never depend on it.
class Surroundings {
public:
    explicit Surroundings(Rigidbody& ball) : ball(ball) {}

    void BeginStep(const SphereCollider& collider);
    // The filtered contacts of a substep that starts at `position`, with that share of the step still to come.
    const std::vector<Contact>& Detect(Vec3 position, float remaining);
    // Counts a contact among the step's touches.
    void Report(const Contact& contact, Vec3 velocity);
    void LeaveEverything();

    // False when the last detection would come out the same now.
    bool HasChanged() const;
    bool hasMovingNeighbour() const { return isNearMover; }
    const std::vector<BallTouch>& touches() const { return stepTouches; }

private:
    struct Neighbour {
        const ColliderProxy* proxy = nullptr;
        const KinematicMover* mover = nullptr;  // Only while it moves.
        float dueAt = 0;                        // The odometer's reading at which to measure it again.
        bool isInside = false;
    };

    struct Visit {
        int id = 0;
        Handle<Collider> trigger;
    };

    void Gather(Vec3 position);
    void SenseTriggers(Vec3 position, float remaining);
    void SenseSolids(Vec3 position, float remaining);
    bool IsIgnored(const Neighbour& neighbour) const;
    bool IsReported(int id) const;
    void Leave(int id);

    Rigidbody& ball;
    PhysicsWorld* world = nullptr;
    const SphereCollider* sphere = nullptr;
    float radius = 0;
    int layer = 0;

    unsigned revision = 0;
    Vec3 lastPosition;
    float odometer = 0;  // Since the neighbours were gathered.
    bool isNearMover = false;
    std::vector<Neighbour> solids;
    std::vector<Neighbour> triggers;

    std::vector<Visit> visits;  // The triggers that the ball is in.
    std::vector<Contact> contacts;
    std::vector<BallTouch> stepTouches;
};

}  // namespace Engine
