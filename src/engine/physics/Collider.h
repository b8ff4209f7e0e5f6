#pragma once

#include "engine/core/Event.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

namespace Engine {

class PhysicsWorld;
class Rigidbody;
class Shape;
struct ColliderProxy;

// A convex solid or trigger volume. It follows its transform, scale included, and takes its layer from its object.
// Sizes are in the object's own space. Scaled to nothing, it touches nothing.
class Collider : public Component {
public:
    Collider();

    PhysicsMaterial material;

    // A trigger only: raised in the very substep in which a ball comes in (true) or goes out (false), for what cannot
    // wait for the step's notices. A listener may change the ball's layer or velocity, and nothing else.
    Event<Rigidbody&, bool> OnCrossed;

    // A trigger reports what enters it and stops nothing.
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool isTrigger);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    // The shape as it stands in the world now; null when it has no volume.
    virtual std::unique_ptr<Shape> CreateShape() const = 0;
    void Invalidate();

private:
    friend class PhysicsWorld;

    int id;
    bool trigger = false;
    ColliderProxy* proxy = nullptr;  // The world's record of this collider while it is enabled.
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : boxSize(size), boxCenter(center) {}

    Vec3 size() const { return boxSize; }
    Vec3 center() const { return boxCenter; }
    void SetBox(Vec3 size, Vec3 center = {});

private:
    std::unique_ptr<Shape> CreateShape() const override;

    Vec3 boxSize;
    Vec3 boxCenter;
};

// The convex hull of some points: a ramp's wedge, a turn's floor segment, an oval pond.
class HullCollider : public Collider {
public:
    explicit HullCollider(std::vector<Vec3> points = {}) : corners(std::move(points)) {}

    const std::vector<Vec3>& points() const { return corners; }
    void SetPoints(std::vector<Vec3> points);

private:
    std::unique_ptr<Shape> CreateShape() const override;

    std::vector<Vec3> corners;
};

// Stays round under an uneven scale: the largest factor counts.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : sphereRadius(radius), sphereCenter(center) {}

    float radius() const { return sphereRadius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<Shape> CreateShape() const override;

    float sphereRadius;
    Vec3 sphereCenter;
};

// Always upright, however its object is turned: round bumpers, posts and areas.
class CylinderCollider : public Collider {
public:
    CylinderCollider(float radius, float height, Vec3 center = {})
        : cylinderRadius(radius), cylinderHeight(height), cylinderCenter(center) {}

private:
    std::unique_ptr<Shape> CreateShape() const override;

    float cylinderRadius;
    float cylinderHeight;
    Vec3 cylinderCenter;
};

}  // namespace Engine
