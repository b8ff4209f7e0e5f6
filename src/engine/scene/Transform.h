#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// An object's placement, relative to its parent ("local") and in the world.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }

    Vec3 localPosition() const { return translation; }
    Quat localRotation() const { return orientation; }
    // As they were last set, so that changing one angle leaves the other two alone.
    Vec3 localEulerAngles() const;
    Vec3 localScale() const { return scale; }
    Transform& SetLocalPosition(Vec3 position);
    Transform& SetLocalRotation(Quat rotation);
    Transform& SetLocalEulerAngles(Vec3 degrees);
    Transform& SetLocalScale(Vec3 factors);
    Transform& SetLocalScale(float factor) { return SetLocalScale(Vec3(factor)); }

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    // Exact unless a turned object lies below an unevenly scaled one.
    Vec3 lossyScale() const;
    // Below a parent of scale zero no local position leads to `position`, and nothing changes.
    Transform& SetPosition(Vec3 position);
    Transform& SetRotation(Quat rotation);
    Transform& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 right() const { return rotation() * Axis::RIGHT; }
    Vec3 up() const { return rotation() * Axis::UP; }
    Vec3 forward() const { return rotation() * Axis::FORWARD; }

    // About the object's own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Axis::UP);

    const Mat4& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    // Differs from its last reading when the object or an ancestor has moved since: a cheap test for caches.
    std::uint32_t version() const;

private:
    friend class GameObject;

    const Transform* parent() const;
    void Invalidate();

    GameObject& owner;
    Vec3 translation{0};
    Quat orientation;
    Vec3 scale{1};
    Vec3 angles{0};
    bool hasAngles = true;

    mutable Mat4 world;
    mutable std::uint32_t worldVersion = 0;
    mutable bool isStale = true;
};

}  // namespace Engine
