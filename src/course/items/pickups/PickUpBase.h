#pragma once

#include "course/data/PickUpType.h"
#include "course/items/ItemOnTrackBase.h"

namespace Engine {
class Animator;
}

namespace Golf::World {

// Something that a ball collects by rolling into the trigger on this object.
class PickUpBase : public ItemOnTrackBase {
public:
    // Starts the animation of being collected, which ends by calling OnPickUp.
    static constexpr const char* PICK_UP_TRIGGER = "PickUp";

    explicit PickUpBase(PickUpType type) : type(type) {}

    PickUpType type;
    Handle<Animator> animator;

    // `tag` is that of the ball.
    virtual void PickUp(const std::string& tag) = 0;
    virtual void OnPickUp() { gameObject().SetActive(false); }
    // Puts it back as it stood at the start.
    virtual void Reset();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void UseUp();

private:
    void MakeCollectable();

    // Local, because a course is still being moved into place when its items start.
    TransformStruct startPlacement;
};

}  // namespace Golf::World
