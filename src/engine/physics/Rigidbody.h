#pragma once

#include "engine/scene/GameObject.h"

#include <memory>

namespace Engine {

class BallMotion;
class ContactNotices;
class SphereCollider;

enum class ForceMode {
    Impulse,       // Changes the velocity at once.
    Acceleration,  // Acts through the whole of the next physics step.
};

// Makes a ball of an object that has a SphereCollider: mass 1, sliding with drag, never turning (the roll is only
// drawn). Balls pass through each other. Between steps the transform shows an interpolated position; setting the
// transform's position puts the ball there and keeps its velocity. For moving props see KinematicMover.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // The radius of its SphereCollider; scale does not count.
    float radius() const;

    // Where the simulation has the ball, free of interpolation.
    Vec3 position() const;
    // Puts the ball there and keeps its velocity.
    void SetPosition(Vec3 position);

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode);
    // Throws the ball upwards, free of the cap that keeps it from flying off crests and rims.
    void Launch(float upwardSpeed);

    // A kinematic ball goes where its transform is put and touches nothing.
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const;
    void SetUseGravity(bool useGravity);
    // A frozen ball loses its velocity and stays put, but is still told about the triggers that it lies in.
    bool isFrozen() const;
    void SetFrozen(bool isFrozen);

    bool isGrounded() const;
    // Stops the ball. On the ground it then stays exactly where it is until it is pushed or moved, or a solid near it
    // changes; in the air it starts to fall.
    void Sleep();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Step();
    void SendNotices();
    void Interpolate(float fraction);
    void FollowTransform();
    void Show(Vec3 position);

    std::unique_ptr<BallMotion> motion;
    std::unique_ptr<ContactNotices> notices;
    Handle<SphereCollider> sphere;
    Vec3 stepStart;
    Vec3 shownAt;  // A transform that is anywhere else was moved by the game.
    bool kinematic = false;
};

}  // namespace Engine
