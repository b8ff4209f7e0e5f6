/*
 * Finds what a ball touches in each substep while measuring as few colliders as it can. Gather
 * collects the neighbours within reach, and the odometer, the distance travelled since, tells when
 * to gather again and when a neighbour needs another look. Detect senses triggers, then solids,
 * and returns the filtered contacts. BeginStep must come first, as it sets the world, sphere and
 * radius. Visits outlast the step, so that each trigger entered can also be left.
 */
#include "engine/physics/simulation/Surroundings.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/ContactFilter.h"
#include "engine/physics/simulation/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

// How far the ball may travel before its neighbours are gathered anew.
constexpr float ROAM = 0.6f;
// Covers the rounding in the odometer.
constexpr float SLACK = 0.001f;
// A ball this near to a surface lies exactly on it; closing the rest would leave it with a trace of speed for ever.
constexpr float SEATED = 1e-5f;

// With a mover, the point is carried to the step's end, measured against the shape there, and the
// normal is turned back. The share of the step that remains runs from 1 in the first substep to
// 0.1 in the tenth.
Proximity Measure(const ColliderProxy& proxy, const KinematicMover* mover, Vec3 point, float within, float remaining) {
    if (!mover) return proxy.shape->Measure(point, within);
    Proximity nearest = proxy.shape->Measure(mover->ToStepEnd(point, remaining), within);
    nearest.normal = mover->FromStepEnd(nearest.normal, remaining);
    return nearest;
}

}  // namespace

void Surroundings::BeginStep(const SphereCollider& collider) {
    world = &PhysicsWorld::Current();
    sphere = &collider;
    radius = collider.radius();
    stepTouches.clear();
}

bool Surroundings::HasChanged() const {
    return !world || revision != world->revision() || layer != ball.gameObject().layer;
}

const std::vector<Contact>& Surroundings::Detect(Vec3 position, float remaining) {
    // Adds up the path, not the net displacement, so it is never less than the distance from an
    // earlier position. The due marks below rely on that.
    odometer += glm::distance(std::exchange(lastPosition, position), position);
    if (odometer > ROAM || revision != world->revision()) Gather(position);
    // Triggers come first, since one may change the ball's layer.
    SenseTriggers(position, remaining);
    layer = ball.gameObject().layer;
    SenseSolids(position, remaining);
    return contacts;
}

void Surroundings::Gather(Vec3 position) {
    // Read before any trigger is left below, so that a change made by its callback leads to
    // another Gather.
    revision = world->revision();
    odometer = 0;
    isNearMover = false;
    solids.clear();
    triggers.clear();
    // The reach must last until the next Gather: a ball of radius 0.5 looks 0.5 + 0.02 + 0.6 +
    // 0.001 = 1.121 far.
    world->ForEachNear(position, radius + Contact::RANGE + ROAM + SLACK, [&](const ColliderProxy& proxy) {
        if (world->IsIgnored(*sphere, *proxy.collider)) return;
        Neighbour neighbour{&proxy, proxy.mover && proxy.mover->isMoving() ? proxy.mover.get() : nullptr};
        isNearMover = isNearMover || neighbour.mover;
        if (proxy.collider->isTrigger()) {
            // Taken over from the visits, or each Gather would make the ball enter the same
            // trigger again.
            neighbour.isInside = std::ranges::count(visits, proxy.id, &Visit::id) > 0;
            triggers.push_back(neighbour);
        } else if (!sphere->isTrigger()) {
            solids.push_back(neighbour);
        }
    });

    // Leaves the triggers that are no longer near. It runs backwards because Leave erases from the
    // list.
    for (size_t i = visits.size(); i-- > 0;) {
        const int id = visits[i].id;
        if (std::ranges::none_of(triggers, [&](const Neighbour& trigger) { return trigger.proxy->id == id; }))
            Leave(id);
    }
}

void Surroundings::SenseTriggers(Vec3 position, float remaining) {
    for (Neighbour& trigger : triggers) {
        const ColliderProxy& proxy = *trigger.proxy;
        bool isInside = trigger.isInside;
        if (IsIgnored(trigger)) {
            isInside = false;
            // Due at once, so that it is measured as soon as it is no longer ignored.
            trigger.dueAt = 0;
        } else if (odometer >= trigger.dueAt) {
            const float gap = Measure(proxy, trigger.mover, position, radius, remaining).distance - radius;
            isInside = gap <= 0;
            // The ball cannot cross the boundary, inwards or outwards, before it has travelled the
            // gap. At an odometer of 0.1 and a gap of 0.3, the next look is due at 0.399. A moving
            // trigger can come by itself, so it is measured every time.
            trigger.dueAt = trigger.mover ? 0 : odometer + std::abs(gap) - SLACK;
        }

        if (isInside && !IsReported(proxy.id)) stepTouches.push_back({proxy.id, true, {proxy.collider}});
        if (std::exchange(trigger.isInside, isInside) == isInside) continue;
        if (isInside) {
            // Recorded before the callback, so that a LeaveEverything called from there finds it.
            visits.push_back({proxy.id, proxy.collider});
            proxy.collider->OnCrossed(ball, true);
        } else {
            Leave(proxy.id);
        }
    }
}

void Surroundings::SenseSolids(Vec3 position, float remaining) {
    contacts.clear();
    for (Neighbour& solid : solids) {
        if (odometer < solid.dueAt || IsIgnored(solid)) continue;
        const Proximity nearest = Measure(*solid.proxy, solid.mover, position, radius + Contact::RANGE, remaining);
        const float gap = nearest.distance - radius;
        if (gap <= Contact::RANGE) {
            const Vec3 point = position - nearest.normal * nearest.distance;
            const Vec3 surfaceVelocity = solid.mover ? solid.mover->VelocityAt(point, remaining) : Vec3(0);
            contacts.push_back({solid.proxy, point, nearest.normal, surfaceVelocity, std::abs(gap) < SEATED ? 0 : gap,
                                nearest.isFace});
        } else if (!solid.mover) {
            // Contacts matter from RANGE on, so a gap of 0.3 leaves 0.3 - 0.02 - 0.001 = 0.279 to
            // travel unmeasured.
            solid.dueAt = odometer + gap - Contact::RANGE - SLACK;
        }
    }
    FilterContacts(contacts);
}

// Keeps the first touch of each solid in a step. Advance passes the velocity from before the
// solver's answer is applied, so the closing speed is that of the impact.
void Surroundings::Report(const Contact& contact, Vec3 velocity) {
    const ColliderProxy& proxy = *contact.proxy;
    if (!IsReported(proxy.id))
        stepTouches.push_back(
            {proxy.id, false, {proxy.collider, contact.point, contact.normal, contact.ClosingSpeed(velocity)}});
}

void Surroundings::LeaveEverything() {
    while (!visits.empty()) Leave(visits.back().id);
    stepTouches.clear();
    // The world's revision starts at 1, so 0 differs from it, which wakes the ball and makes it
    // gather anew.
    revision = 0;
}

// Layers are compared at every look and not in Gather, because a trigger may change the ball's
// layer in mid-step.
bool Surroundings::IsIgnored(const Neighbour& neighbour) const {
    return (world->IgnoredBy(ball.gameObject().layer) & MaskOf(neighbour.proxy->collider->gameObject().layer)) != 0;
}

bool Surroundings::IsReported(int id) const {
    return std::ranges::find(stepTouches, id, &BallTouch::id) != stepTouches.end();
}

// The id must be among the visits. The visit is erased before the callback, so that a nested call
// does not leave the trigger twice; a destroyed trigger is simply forgotten.
void Surroundings::Leave(int id) {
    const auto visit = std::ranges::find(visits, id, &Visit::id);
    const Handle<Collider> trigger = visit->trigger;
    visits.erase(visit);
    if (trigger) trigger->OnCrossed(ball, false);
}

}  // namespace Engine
