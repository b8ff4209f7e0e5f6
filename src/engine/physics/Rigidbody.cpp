/*
 * Ties a ball's simulated state, kept in BallMotion, to the transform that the game sees and may
 * move. Show writes a position to the transform and remembers it in `shownAt`; a transform found
 * elsewhere later was moved from outside, and FollowTransform takes that over as a new position.
 * Step, Sleep and Interpolate therefore follow the transform before they use the motion. Step
 * leaves the start and end of the step in `stepStart` and `motion->position`, and Interpolate
 * blends between them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/simulation/BallMotion.h"
#include "engine/physics/simulation/ContactNotices.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace Engine {

Rigidbody::Rigidbody() : motion(std::make_unique<BallMotion>(*this)), notices(std::make_unique<ContactNotices>()) {}

Rigidbody::~Rigidbody() = default;

float Rigidbody::radius() const {
    return GetComponent<SphereCollider>()->radius();
}

Vec3 Rigidbody::position() const {
    const Vec3 placed = transform().position();
    // An untouched transform may show an interpolated place, so the simulated one is returned. A
    // moved transform counts at once, even before the next step takes it over.
    return placed == shownAt ? motion->position : placed;
}

void Rigidbody::SetPosition(Vec3 position) {
    // Both ends of the interpolation move together, or the ball would be drawn gliding from its
    // old place.
    motion->position = stepStart = position;
    motion->isGrounded = false;
    motion->isAsleep = false;
    Show(position);
}

Vec3 Rigidbody::velocity() const {
    return motion->velocity;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // An unchanged velocity must not wake a sleeping ball.
    if (kinematic || motion->isFrozen || velocity == motion->velocity) return;
    motion->velocity = velocity;
    motion->isAsleep = false;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        // With a mass of 1 the impulse is the change of velocity itself.
        SetVelocity(velocity() + force);
    } else if (!kinematic) {
        // Several calls before a step add up.
        motion->acceleration += force;
        motion->isAsleep = false;
    }
}

void Rigidbody::Launch(float upwardSpeed) {
    SetVelocity({velocity().x, upwardSpeed, velocity().z});
    motion->isLaunched = true;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (std::exchange(kinematic, isKinematic) == isKinematic) return;
    // Leaves no old motion behind in either direction of the switch; placing the ball again also
    // wakes it and clears its grounding.
    motion->Stop();
    SetPosition(position());
}

bool Rigidbody::useGravity() const {
    return motion->useGravity;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    motion->useGravity = useGravity;
    motion->isAsleep = false;
}

bool Rigidbody::isFrozen() const {
    return motion->isFrozen;
}

void Rigidbody::SetFrozen(bool isFrozen) {
    if (isFrozen) motion->Stop();
    motion->isFrozen = isFrozen;
    motion->isAsleep = false;
}

bool Rigidbody::isGrounded() const {
    return motion->isGrounded;
}

void Rigidbody::Sleep() {
    // A pending move by the game clears isGrounded, so a ball just put elsewhere does not fall
    // asleep in mid-air.
    FollowTransform();
    motion->Stop();
    motion->isAsleep = motion->isGrounded;
    stepStart = motion->position;
    Show(motion->position);
}

bool Rigidbody::IsSleeping() const {
    return motion->isAsleep;
}

void Rigidbody::OnEnable() {
    SetPosition(transform().position());
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // The world lets go of the ball first; then its motion, touches and notices are cleared, so
    // that enabling it again starts afresh.
    motion->Stop();
    motion->LeaveEverything();
    notices->Forget();
}

void Rigidbody::Step() {
    FollowTransform();
    // Must come before the motion's step, which changes the position.
    stepStart = motion->position;
    if (!sphere) sphere = GetComponent<SphereCollider>();
    if (kinematic || !sphere || !sphere->isActiveAndEnabled()) {
        // A ball that takes no part in the step must not keep touches from an earlier one.
        motion->LeaveEverything();
        return;
    }
    motion->Step(*sphere);
    Show(motion->position);
}

void Rigidbody::SendNotices() {
    if (sphere) notices->Send(*sphere, motion->touches());
}

void Rigidbody::Interpolate(float fraction) {
    FollowTransform();
    Show(Lerp(stepStart, motion->position, fraction));
}

void Rigidbody::FollowTransform() {
    if (const Vec3 placed = transform().position(); placed != shownAt) SetPosition(placed);
}

void Rigidbody::Show(Vec3 position) {
    if (position != transform().position()) transform().SetPosition(position);
    // Read back rather than copied from the argument: the transform may round what it stores, and
    // that difference would look like a move by the game.
    shownAt = transform().position();
}

}  // namespace Engine
