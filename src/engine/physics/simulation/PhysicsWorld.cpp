/*
 * Keeps the colliders' records sorted by id, rebuilds their shapes on demand and drives the
 * physics step. A change only marks a record as stale and raises the revision; Sync does the work
 * at the next query. In a step the movers go first, then the balls, and notices go out once every
 * ball has moved.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {

// Widens the box of a moving collider by the travel of its farthest corner. On an axis where the
// box runs from -1 to 3 around the mover's origin, that corner is max(3, 1) = 3 away. The shape
// must not be null.
ShapeBounds SweptBounds(const ColliderProxy& proxy) {
    const ShapeBounds& bounds = proxy.shape->bounds();
    if (!proxy.mover || !proxy.mover->isMoving()) return bounds;
    const Vec3 origin = proxy.mover->origin();
    const float travel = proxy.mover->TravelWithin(glm::length(glm::max(bounds.max - origin, origin - bounds.min)));
    return {bounds.min - travel, bounds.max + travel};
}

}  // namespace

// A binary search, which needs the entries sorted by id. For an unknown id it gives the place to
// insert.
std::vector<PhysicsWorld::Entry>::iterator PhysicsWorld::PlaceOf(int id) {
    return std::ranges::lower_bound(entries, id, {}, [](const Entry& entry) { return entry.proxy->id; });
}

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>(ColliderProxy{.collider = &collider, .id = collider.id});
    // The proxy lives on the heap, so pointers to it hold when entries shift.
    ColliderProxy& added = *entries.insert(PlaceOf(collider.id), {{}, std::move(proxy)})->proxy;
    Invalidate(added);
    return added;
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    // Sync would otherwise follow a pointer to a destroyed proxy.
    if (proxy.isStale) std::erase(stale, &proxy);
    entries.erase(PlaceOf(proxy.id));
    ++changes;
}

void PhysicsWorld::Invalidate(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
    ++changes;
}

void PhysicsWorld::Sync() {
    for (ColliderProxy* proxy : stale) {
        const GameObject& object = proxy->collider->gameObject();
        proxy->isStale = false;
        proxy->isBall = object.GetComponent<Rigidbody>() != nullptr;
        proxy->mover = object.GetComponentInParent<KinematicMover>();
        // A transform tells of a change only once it has been read.
        object.transform().localToWorld();
        // Without a shape a ball is passed over by ForEachNear, so balls do not meet each other.
        proxy->shape = proxy->isBall ? nullptr : proxy->collider->CreateShape();
        if (proxy->shape) PlaceOf(proxy->id)->bounds = SweptBounds(*proxy);
    }
    stale.clear();
}

void PhysicsWorld::Step() {
    for (KinematicMover* mover : movers) {
        const bool wasMoving = mover->isMoving();
        mover->BeginStep();
        // The step in which a mover comes to rest counts too, since balls still know it as moving.
        if (wasMoving || mover->isMoving()) ++changes;
    }
    for (Rigidbody* ball : balls) ball->Step();

    // A notice may add or remove balls.
    ballsToNotify.assign(balls.begin(), balls.end());
    for (const Handle<Rigidbody>& ball : ballsToNotify)
        if (ball && ball->isActiveAndEnabled()) ball->SendNotices();
}

void PhysicsWorld::Interpolate(float fraction) {
    for (Rigidbody* ball : balls) ball->Interpolate(fraction);
}

void PhysicsWorld::SetIgnored(int layerA, int layerB, bool ignore) {
    for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = ignore ? ignored | MaskOf(other) : ignored & ~MaskOf(other);
    }
    ++changes;
}

void PhysicsWorld::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore)
        ignoredPairs.insert(PairOf(a, b));
    else
        ignoredPairs.erase(PairOf(a, b));
    ++changes;
}

}  // namespace Engine
