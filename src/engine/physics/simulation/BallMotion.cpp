#include "engine/physics/simulation/BallMotion.h"

#include "engine/physics/simulation/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

// With these, impulses of 2, 5, 10 and 20 roll 0.94, 2.87, 6.27 and 13.22 units.
constexpr float DRAG = 1.4f;                // Share of the speed lost per second.
constexpr float ROLLING_RESISTANCE = 0.5f;  // Speed lost per second on the ground.
// Upward speed in the air. Uncapped, a full shot flies far above a ramp's crest and hops off the cup's rim.
constexpr float LIFT_CAP = 1;
// The y of a normal that still counts as level.
constexpr float UPRIGHT = 0.01f;

const Contact* FindFloor(std::span<const Contact> contacts) {
    const auto floor = std::ranges::find_if(
        contacts, [](const Contact& contact) { return contact.IsFloor() && contact.gap < Contact::GROUNDED_GAP; });
    return floor == contacts.end() ? nullptr : &*floor;
}

// The wall of a plain bank: the only one met, standing still and upright, and hit hard enough to bounce.
const Contact* FindBankWall(std::span<const Contact> contacts, Vec3 velocity) {
    const Contact* wall = nullptr;
    for (const Contact& contact : contacts)
        if (!contact.IsFloor() && std::exchange(wall, &contact)) return nullptr;
    const bool isBank = wall && std::abs(wall->normal.y) < UPRIGHT && wall->surfaceVelocity == Vec3(0) &&
                        wall->proxy->collider->material.restitution > 0 &&
                        wall->ClosingSpeed(velocity) > ContactSolver::BOUNCE_SPEED;
    return isBank ? wall : nullptr;
}

// A wall takes speed only along its normal, which bends a bank by up to 5 degrees. Players expect the mirror line.
Vec3 Mirrored(Vec3 incoming, Vec3 outgoing, Vec3 normal) {
    const Vec3 level{1, 0, 1};
    const Vec3 heading = Normalized(glm::reflect(incoming, normal) * level);
    return heading * glm::length(outgoing * level) + Axis::UP * outgoing.y;
}

}  // namespace

void BallMotion::Step(const SphereCollider& sphere) {
    if (isAsleep && !surroundings.HasChanged()) return;
    isAsleep = false;
    surroundings.BeginStep(sphere);
    for (int substep = 0; substep < SUBSTEPS && !isAsleep; ++substep) {
        const Vec3 start = position;
        const auto& contacts = surroundings.Detect(position, static_cast<float>(SUBSTEPS - substep) / SUBSTEPS);
        if (isFrozen) break;
        Advance(contacts);
        // Every further substep would only repeat this one. It must be a step's first, for the touches to be its own.
        isAsleep = substep == 0 && position == start && velocity == Vec3(0) && !surroundings.hasMovingNeighbour() &&
                   acceleration == Vec3(0);
    }
    acceleration = {};
}

void BallMotion::Stop() {
    velocity = {};
    acceleration = {};
    isLaunched = false;
}

void BallMotion::Advance(std::span<const Contact> contacts) {
    const Contact* floor = FindFloor(contacts);
    isGrounded = floor != nullptr;
    velocity += acceleration * SUBSTEP;
    ApplyDrag(floor);
    if (useGravity) velocity.y -= Physics::GRAVITY * SUBSTEP;

    const ContactSolver::Result solved = PhysicsWorld::Current().solver.Solve(velocity, contacts);
    for (const Contact& contact : contacts)
        if (contact.gap < Contact::GROUNDED_GAP) surroundings.Report(contact, velocity);
    const Contact* wall = FindBankWall(contacts, velocity);
    velocity = wall ? Mirrored(velocity, solved.velocity, wall->normal) : solved.velocity;
    position += solved.push + velocity * SUBSTEP;
    CapLift();
}

void BallMotion::ApplyDrag(const Contact* floor) {
    const float speed = glm::length(velocity);
    if (speed == 0) return;
    const float dragScale = floor ? floor->proxy->collider->material.dragScale : 1;
    const float slowed = speed * (1 - DRAG * dragScale * SUBSTEP) - (floor ? ROLLING_RESISTANCE * SUBSTEP : 0);
    velocity *= std::clamp(slowed, 0.0f, BallMotion::MAX_SPEED) / speed;
}

void BallMotion::CapLift() {
    if (velocity.y <= LIFT_CAP)
        isLaunched = false;
    else if (!isGrounded && !isLaunched)
        velocity.y = LIFT_CAP;
}

}  // namespace Engine
