/*
 * Drives one animator flag from a trigger, for any ball and not just the player's own.
 */
#include "course/hole/FlagTrigger.h"

#include "course/data/GameLayer.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"

namespace Golf::World {

void FlagTrigger::Awake() {
    // An animator that was set beforehand wins over the object's own.
    if (!animator) animator = GetComponent<Animator>();
}

void FlagTrigger::OnTriggerEnter(Collider& other) {
    if (GameLayer::IsBall(other.gameObject().layer)) animator->SetBool(IS_UP, true);
}

void FlagTrigger::OnTriggerExit(Collider& other) {
    if (GameLayer::IsBall(other.gameObject().layer)) animator->SetBool(IS_UP, false);
}

}  // namespace Golf::World
