/*
 * Answers the game's spatial queries and passes stepping, interpolation and ignore rules on to the
 * current physics world. Each query asks the world for the proxies near a point, drops those with
 * the wrong layer or an unwanted trigger, and then tests the remaining shapes exactly. A ray is a
 * sphere cast of radius 0, and a ball's sweep is one with the ball's own size and layer rules.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/shapes/Polyhedron.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

// Visits what passes the layer and trigger filters. The world's search is by reach alone, so
// `visit` still has to test the shape itself.
template <class Visit>
void ForEachNear(Vec3 point, float reach, LayerMask layers, QueryTriggers triggers, Visit visit) {
    PhysicsWorld::Current().ForEachNear(point, reach, [&](const ColliderProxy& proxy) {
        const Collider& collider = *proxy.collider;
        if ((layers & MaskOf(collider.gameObject().layer)) != 0 &&
            (triggers == QueryTriggers::Include || !collider.isTrigger()))
            visit(proxy);
    });
}

}  // namespace

void Step() {
    PhysicsWorld::Current().Step();
}

void Interpolate(float fraction) {
    PhysicsWorld::Current().Interpolate(fraction);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current().SetIgnored(layerA, layerB, ignore);
}

void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::Current().SetIgnored(a, b, ignore);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0, direction, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers) {
    // The direction has unit length, so hit distances are in world units whatever length the
    // caller passes.
    const Ray ray{origin, Normalized(direction)};
    std::optional<RaycastHit> first;
    // The sphere's surface can get as far as its centre's path plus its radius.
    ForEachNear(origin, maxDistance + radius, layers, QueryTriggers::Ignore, [&](const ColliderProxy& proxy) {
        // Each hit shortens the sweep for the shapes that follow, since anything farther cannot
        // win.
        const auto hit = proxy.shape->Sweep(origin, radius, ray.direction, first ? first->distance : maxDistance);
        // The hit gives the centre's position, and the touching point lies one radius back against
        // the normal. A sphere of radius 0.5 falling from y = 3 onto a floor at 0 travels 2.5, its
        // centre stops at 0.5 and the point is at 0.
        if (hit && (!first || hit->distance < first->distance))
            first = {proxy.collider, ray.GetPoint(hit->distance) - hit->normal * radius, hit->normal, hit->distance};
    });
    return first;
}

std::optional<RaycastHit> SweepTest(const Rigidbody& ball, Vec3 direction, float maxDistance) {
    // The world keeps the layers to ignore, while a query wants the layers to find.
    const LayerMask layers = ~PhysicsWorld::Current().IgnoredBy(ball.gameObject().layer);
    return SphereCast(ball.position(), ball.radius(), direction, maxDistance, layers);
}

std::vector<Handle<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Null when an extent is zero; the result is then an empty list.
    const auto box =
        Polyhedron::Box(center, {axes[0] * halfExtents.x, axes[1] * halfExtents.y, axes[2] * halfExtents.z});
    std::vector<Handle<Collider>> found;
    // The length of the half extents is the distance to a corner: (1, 2, 2) needs a reach of 3.
    ForEachNear(center, glm::length(halfExtents), layers, QueryTriggers::Ignore, [&](const ColliderProxy& proxy) {
        if (box && box->Overlaps(*proxy.shape)) found.emplace_back(proxy.collider);
    });
    return found;
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers) {
    std::vector<Handle<Collider>> found;
    ForEachNear(center, radius, layers, triggers, [&](const ColliderProxy& proxy) {
        // Passing the radius as the exact range makes the distance exact wherever it decides the
        // answer. Touching counts, and a centre inside a shape gives a negative distance.
        if (proxy.shape->Measure(center, radius).distance <= radius) found.emplace_back(proxy.collider);
    });
    return found;
}

}  // namespace Engine::Physics
