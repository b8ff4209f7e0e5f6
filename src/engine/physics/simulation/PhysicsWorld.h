#pragma once

#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/ColliderProxy.h"
#include "engine/physics/simulation/ContactSolver.h"

#include <array>
#include <set>
#include <span>

namespace Engine {

// Everything that takes part in the run's physics. Shapes are rebuilt only when a ball or a query needs them, so a
// course that drops into place, or lies still, costs nothing.
class PhysicsWorld {
public:
    static PhysicsWorld& Current() { return PerRun<PhysicsWorld>(); }

    int NextColliderId() { return ++lastColliderId; }
    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Invalidate(ColliderProxy& proxy);
    void Add(Rigidbody& ball) { balls.push_back(&ball); }
    void Remove(Rigidbody& ball) { std::erase(balls, &ball); }
    void Add(KinematicMover& mover) { movers.push_back(&mover); }
    void Remove(KinematicMover& mover) { std::erase(movers, &mover); }

    void Step();
    void Interpolate(float fraction);

    // Calls `visit` for each collider whose bounds, wherever it travels in this step, come that near to the point.
    template <class Visit>
    void ForEachNear(Vec3 point, float reach, Visit visit) {
        Sync();
        for (const Entry& entry : entries)
            if (entry.bounds.IsWithin(point, reach) && entry.proxy->shape) visit(*entry.proxy);
    }
    // Changes whenever what a ball knows of its surroundings may have become wrong.
    unsigned revision() const { return changes; }

    void SetIgnored(int layerA, int layerB, bool ignore);
    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    LayerMask IgnoredBy(int layer) const { return ignoredLayers[layer]; }
    bool IsIgnored(const Collider& a, const Collider& b) const { return ignoredPairs.contains(PairOf(a, b)); }

    ContactSolver solver;

private:
    // Bounds lie side by side: for the few hundred colliders of a course, one pass over them beats any tree.
    struct Entry {
        ShapeBounds bounds;
        std::unique_ptr<ColliderProxy> proxy;
    };

    static std::pair<int, int> PairOf(const Collider& a, const Collider& b) { return std::minmax(a.id, b.id); }
    std::vector<Entry>::iterator PlaceOf(int id);
    void Sync();

    std::vector<Entry> entries;  // By id.
    std::vector<ColliderProxy*> stale;
    std::vector<Rigidbody*> balls;
    std::vector<KinematicMover*> movers;
    std::vector<Handle<Rigidbody>> ballsToNotify;
    std::array<LayerMask, 32> ignoredLayers{};
    std::set<std::pair<int, int>> ignoredPairs;
    int lastColliderId = 0;
    unsigned changes = 1;
};

}  // namespace Engine
