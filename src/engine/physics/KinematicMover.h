#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

// Marks an object that is moved by its transform and pushes balls: between two physics steps the colliders on it and
// below it travel smoothly from the old pose to the new one, where any other collider would jump.
class KinematicMover : public Component {
public:
    // The next change of pose is a jump, which pushes nothing.
    void Jump() { hasPose = false; }

    // Takes the pose that the coming step leads to.
    void BeginStep();

    bool isMoving() const { return moving; }
    // Where a point that moves with the object will be at the step's end, given the share of the step still to come.
    Vec3 ToStepEnd(Vec3 point, float remaining) const;
    // Turns a direction of the step's end back by that share of the step.
    Vec3 FromStepEnd(Vec3 direction, float remaining) const;
    Vec3 VelocityAt(Vec3 point, float remaining) const;
    // An upper bound on how far anything within `reach` of the object's origin travels in the step.
    float TravelWithin(float reach) const;
    Vec3 origin() const { return position; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool hasPose = false;
    bool moving = false;
    Vec3 position;
    Quat rotation;
    Vec3 shift;          // Of this step.
    Vec3 axis{0, 1, 0};  // Of this step's turn.
    float angle = 0;     // Radians.
};

}  // namespace Engine
