/*
 * Stores an object's local placement and works out its world matrix only when somebody reads it. A
 * local setter that changes something calls Invalidate, which marks the object and its descendants
 * stale; localToWorld then rebuilds what is stale, ancestors first. The setters for world values
 * convert into the parent's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Engine {

Vec3 Transform::localEulerAngles() const {
    return hasAngles ? angles : EulerAngles(orientation);
}

Transform& Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(translation, position) != position) Invalidate();
    return *this;
}

Transform& Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(orientation, rotation) != rotation) {
        hasAngles = false;
        Invalidate();
    }
    return *this;
}

Transform& Transform::SetLocalEulerAngles(Vec3 degrees) {
    // The angles must be stored after this call, since it clears `hasAngles` when the rotation
    // changes. An angle of 370 is then read back as 370, not 10.
    SetLocalRotation(Euler(degrees));
    angles = degrees;
    hasAngles = true;
    return *this;
}

Transform& Transform::SetLocalScale(Vec3 factors) {
    if (std::exchange(scale, factors) != factors) Invalidate();
    return *this;
}

Quat Transform::rotation() const {
    return parent() ? parent()->rotation() * orientation : orientation;
}

Vec3 Transform::lossyScale() const {
    return parent() ? parent()->lossyScale() * scale : scale;
}

Transform& Transform::SetPosition(Vec3 position) {
    const Vec3 local = parent() ? parent()->InverseTransformPoint(position) : position;
    return IsFinite(local) ? SetLocalPosition(local) : *this;
}

Transform& Transform::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse on the left
    // leaves the local part.
    return SetLocalRotation(parent() ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 degrees) {
    // A factor on the right turns about the object's own axes. Normalizing keeps rounding errors
    // from adding up over many small turns.
    SetLocalRotation(glm::normalize(orientation * Euler(degrees)));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Half a turn about the up axis through the origin takes an object from (1, 0, 0) to (-1, 0,
    // 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(glm::normalize(turn * rotation()));
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    SetRotation(LookRotation(point - position(), up));
}

const Mat4& Transform::localToWorld() const {
    if (isStale) {
        world = Trs(translation, orientation, scale);
        if (parent()) world = parent()->localToWorld() * world;
        isStale = false;
        // Counts rebuilds, not setter calls: three moves followed by one read raise it by 1.
        ++worldVersion;
    }
    return world;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    return glm::inverse(glm::mat3(localToWorld())) * (point - position());
}

std::uint32_t Transform::version() const {
    // A pending change is not counted until the matrix is rebuilt, so that has to happen before
    // the number is read.
    localToWorld();
    return worldVersion;
}

const Transform* Transform::parent() const {
    return owner.parent() ? &owner.parent()->transform() : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants: computing one computes its ancestors.
    if (std::exchange(isStale, true)) return;
    // Reached only when the matrix turns from fresh to stale: components hear of the first move
    // after a read, and of no further one until the matrix is read again.
    for (Component* component : owner.components()) component->OnTransformChanged();
    for (GameObject* child : owner.children()) child->transform().Invalidate();
}

}  // namespace Engine
