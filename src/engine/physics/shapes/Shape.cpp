/*
 * Answers sweeps and overlap tests for any convex shape through its Measure and Support alone. A
 * sweep walks a sphere forward by repeated distance queries, while an overlap test wraps both
 * shapes for Bullet's GJK/EPA solver. Shapes are in world space already, so the wrappers get
 * identity transforms.
 */
#include "engine/physics/shapes/Shape.h"

#include "engine/physics/shapes/BulletVectors.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>

namespace Engine {
namespace {

constexpr float SWEEP_PRECISION = 1e-5f;
constexpr int MAX_SWEEP_STEPS = 32;

class BulletShape : public btConvexInternalShape {
public:
    explicit BulletShape(const Shape& shape) : source(shape) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(source.Support(FromBullet(direction)));
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Shape"; }

private:
    // Held by reference, so the wrapper must not outlive the shape.
    const Shape& source;
};

}  // namespace

// The plane at the nearest spot has the whole shape behind it, so going as far as that plane never overshoots.
std::optional<Shape::SweepHit> Shape::Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const {
    float travelled = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS && travelled <= maxDistance; ++step) {
        const Proximity nearest = Measure(origin + direction * travelled, std::numeric_limits<float>::max());
        const float approach = -glm::dot(nearest.normal, direction);
        const float gap = nearest.distance - radius;
        // Tested before the gap, so a sphere that already touches the shape but moves away from it
        // hits nothing.
        if (step == 0 && (nearest.distance < 0 || approach <= 0)) return std::nullopt;
        if (gap <= SWEEP_PRECISION) return SweepHit{travelled, nearest.normal};
        if (approach <= 0) return std::nullopt;
        // Closing a gap takes longer at a slant: with a gap of 2 and an approach of 0.5, the
        // sphere may go 4.
        travelled += gap / approach;
    }
    // Running out of steps or of distance counts as a miss.
    return std::nullopt;
}

bool Shape::Overlaps(const Shape& other) const {
    const BulletShape a(*this);
    const BulletShape b(other);
    const btTransform& inWorld = btTransform::getIdentity();
    btGjkEpaSolver2::sResults results;
    btGjkEpaSolver2::Distance(&a, inWorld, &b, inWorld, btVector3(1, 0, 0), results);
    return results.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace Engine
