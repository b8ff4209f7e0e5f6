/*
 * Turns a ball's velocity and its contacts into a new velocity and a push out of overlaps. Without
 * contacts the velocity stays as it is, a lone contact that does not bounce is solved by a
 * formula, and the rest goes to Bullet. The Bullet objects are built once and refilled for each
 * call.
 */
#include "engine/physics/simulation/ContactSolver.h"

#include "engine/physics/shapes/BulletVectors.h"
#include "engine/physics/simulation/ColliderProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int ITERATIONS = 10;
constexpr float OVERLAP_RECOVERY = 0.8f;  // Share of an overlap that one substep removes.
constexpr size_t MAX_CONTACTS = 8;        // The deepest ones; a ball in a corner has three.

// What the solver would find for a lone contact that does not bounce. A rolling ball has little else, and this is
// many times cheaper.
ContactSolver::Result RestOn(const Contact& contact, Vec3 velocity) {
    // The ball may close the gap within the substep, and only speed beyond that is taken. A gap of
    // 0.001 allows 0.001 / 0.002 = 0.5, so a closing speed of 0.8 loses 0.3.
    const float excess = contact.ClosingSpeed(velocity) - std::max(contact.gap, 0.0f) / SUBSTEP;
    return {velocity + contact.normal * std::max(excess, 0.0f),
            contact.normal * (std::max(-contact.gap, 0.0f) * OVERLAP_RECOVERY)};
}

}  // namespace

// The ball stands at the origin, and each contact is a kinematic body that moves as the touched spot does.
class ContactSolver::Bullet {
public:
    Bullet() {
        settings.m_timeStep = SUBSTEP;
        settings.m_numIterations = ITERATIONS;
        settings.m_solverMode = 0;  // No warm starting.
        // Overlaps are undone by a separate push that moves the ball's transform and leaves its
        // velocity alone.
        settings.m_splitImpulse = 1;
        // Bullet's default is below zero and would let shallow overlaps add speed.
        settings.m_splitImpulsePenetrationThreshold = 0;
        settings.m_erp2 = OVERLAP_RECOVERY;
        settings.m_restitutionVelocityThreshold = BOUNCE_SPEED;
        ball.setAngularFactor(0);
        for (size_t i = 0; i < MAX_CONTACTS; ++i) {
            surfaces[i].body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            surfaces[i].body.setWorldArrayIndex(static_cast<int>(i));
            surfaces[i].manifold = btPersistentManifold(&ball, &surfaces[i].body, 0, Contact::RANGE, Contact::RANGE);
            // These pointers lead into this object, so it must stay where it was built.
            manifolds[i] = &surfaces[i].manifold;
            bodies[i + 1] = &surfaces[i].body;
        }
    }

    Result Solve(Vec3 velocity, std::span<const Contact> contacts) {
        // The last solve left its push in this transform, which is read back below as the new
        // push.
        ball.setWorldTransform(btTransform::getIdentity());
        ball.setLinearVelocity(ToBullet(velocity));
        // The caller must pass no more than MAX_CONTACTS, the size of the arrays.
        for (size_t i = 0; i < contacts.size(); ++i) surfaces[i].Set(contacts[i]);
        const int count = static_cast<int>(contacts.size());
        solver.solveGroup(bodies.data(), count + 1, manifolds.data(), count, nullptr, 0, settings, nullptr, nullptr);
        return {FromBullet(ball.getLinearVelocity()), FromBullet(ball.getWorldTransform().getOrigin())};
    }

private:
    struct Surface {
        btRigidBody body{0, nullptr, nullptr};
        btPersistentManifold manifold;

        void Set(const Contact& contact) {
            const btVector3 origin(0, 0, 0);
            // The normal points from the surface to the ball, which is the manifold's first body.
            btManifoldPoint point(origin, origin, ToBullet(contact.normal), contact.gap);
            point.m_positionWorldOnA = point.m_positionWorldOnB = origin;
            // Only the surface's restitution counts; the ball's own material is not asked.
            point.m_combinedRestitution = contact.proxy->collider->material.restitution;
            manifold.clearManifold();
            manifold.addManifoldPoint(point);
            body.setLinearVelocity(ToBullet(contact.surfaceVelocity));
        }
    };

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ball{1, nullptr, nullptr};
    std::array<Surface, MAX_CONTACTS> surfaces;
    std::array<btPersistentManifold*, MAX_CONTACTS> manifolds{};
    std::array<btCollisionObject*, MAX_CONTACTS + 1> bodies{&ball};
};

ContactSolver::ContactSolver() : bullet(std::make_unique<Bullet>()) {}
// Defined here because the unique_ptr needs the complete Bullet class to delete it.
ContactSolver::~ContactSolver() = default;

ContactSolver::Result ContactSolver::Solve(Vec3 velocity, std::span<const Contact> contacts) {
    if (contacts.empty()) return {velocity, {}};
    const Contact& deepest = contacts.front();
    if (contacts.size() == 1 &&
        (deepest.proxy->collider->material.restitution == 0 || deepest.ClosingSpeed(velocity) < BOUNCE_SPEED))
        return RestOn(deepest, velocity);
    // The contacts must come deepest first, as FilterContacts leaves them, so that the cut drops
    // the shallowest.
    return bullet->Solve(velocity, contacts.first(std::min(contacts.size(), MAX_CONTACTS)));
}

}  // namespace Engine
