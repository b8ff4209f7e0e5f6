/*
 * Gives pick-ups what they have in common: Start notes the placement and enables the trigger, the
 * entry of a ball calls PickUp, and UseUp disables the trigger and starts the animation.
 */
#include "course/items/pickups/PickUpBase.h"

#include "course/data/GameLayer.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {

void PickUpBase::Awake() {
    ItemOnTrackBase::Awake();
    // An animator that was set beforehand is kept. There may be none at all, so each use tests for
    // it.
    if (!animator) animator = GetComponent<Animator>();
}

void PickUpBase::Start() {
    startPlacement = TransformExtension::ToStruct(transform());
    MakeCollectable();
}

void PickUpBase::Reset() {
    // Switching off and on again also takes the animator back to its first pose.
    gameObject().SetActive(false);
    MakeCollectable();
    TransformExtension::FromStruct(transform(), startPlacement);
}

void PickUpBase::OnTriggerEnter(Collider& other) {
    if (GameLayer::IsBall(other.gameObject().layer)) PickUp(other.gameObject().tag);
}

void PickUpBase::UseUp() {
    // Switched off at once, so that a ball cannot collect the item again while the animation still
    // plays.
    if (Collider* trigger = collider()) trigger->SetEnabled(false);
    if (animator) animator->SetTrigger(PICK_UP_TRIGGER);
}

void PickUpBase::MakeCollectable() {
    if (Collider* trigger = collider()) trigger->SetEnabled(true);
    if (animator) animator->ResetTrigger(PICK_UP_TRIGGER);
}

}  // namespace Golf::World
