/*
 * Turns the collider components into world-space shapes and tells the physics world when a shape
 * is out of date. Enabling a collider registers it and stores the proxy that the world hands back;
 * while that pointer is set, setters and transform changes go through Invalidate. CreateShape
 * works from the stored sizes and the current transform, so a setter has to store its values
 * before it invalidates.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/shapes/Polyhedron.h"
#include "engine/physics/shapes/RoundShapes.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace Engine {

Collider::Collider() : id(PhysicsWorld::Current().NextColliderId()) {}

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the value it already has leaves the shape alone.
    if (std::exchange(trigger, isTrigger) != isTrigger) Invalidate();
}

void Collider::OnEnable() {
    proxy = &PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    // The pointer is already null when Remove runs, so an Invalidate from then on does nothing.
    PhysicsWorld::Current().Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnTransformChanged() {
    if (proxy && !proxy->isBall) Invalidate();
}

void Collider::Invalidate() {
    if (proxy) PhysicsWorld::Current().Invalidate(*proxy);
}

void BoxCollider::SetBox(Vec3 size, Vec3 center) {
    boxSize = size;
    boxCenter = center;
    Invalidate();
}

std::unique_ptr<Shape> BoxCollider::CreateShape() const {
    const Mat4& toWorld = transform().localToWorld();
    // The matrix columns carry rotation and scale, so each half axis comes out in world units:
    // size 2 under a scale of 3 gives 1 * 3 = 3.
    const Vec3 half = boxSize / 2.0f;
    return Polyhedron::Box(transform().TransformPoint(boxCenter),
                           {Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Vec3(toWorld[2]) * half.z});
}

void HullCollider::SetPoints(std::vector<Vec3> points) {
    corners = std::move(points);
    Invalidate();
}

std::unique_ptr<Shape> HullCollider::CreateShape() const {
    std::vector<Vec3> inWorld = corners;
    for (Vec3& corner : inWorld) corner = transform().TransformPoint(corner);
    return Polyhedron::Hull(std::move(inWorld));
}

void SphereCollider::SetRadius(float radius) {
    sphereRadius = radius;
    Invalidate();
}

std::unique_ptr<Shape> SphereCollider::CreateShape() const {
    const Vec3 scale = glm::abs(transform().lossyScale());
    // A mirrored scale is negative, hence the absolute values: radius 0.5 under (1, -3, 2) becomes
    // 1.5.
    const float radius = sphereRadius * std::max({scale.x, scale.y, scale.z});
    if (radius <= 0) return nullptr;
    return std::make_unique<SphereShape>(transform().TransformPoint(sphereCenter), radius);
}

std::unique_ptr<Shape> CylinderCollider::CreateShape() const {
    const Vec3 scale = glm::abs(transform().lossyScale());
    const float radius = cylinderRadius * std::max(scale.x, scale.z);
    const float height = cylinderHeight * scale.y;
    if (radius <= 0 || height <= 0) return nullptr;
    return std::make_unique<CylinderShape>(transform().TransformPoint(cylinderCenter), radius, height);
}

}  // namespace Engine
