/*
 * Follows the player's ball through the trigger zone around the hole and picks the crowd's
 * reaction. Entering sets a flag; leaving clears it and groans. If the flag is still set when the
 * level returns to Aiming, the near miss gets its comment instead.
 */
#include "course/hole/BallCloseToHole.h"

#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/level/LevelController.h"
#include "engine/physics/Collider.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

namespace {

bool IsPlayersBall(const GameObject& object) {
    return GameLayer::IsBall(object.layer) && object.tag == TagsConstantList::ball;
}

}  // namespace

// The authoring tools build courses outside any level.
void BallCloseToHole::OnEnable() {
    if (LevelController::isExist())
        LevelController::instance().OnStateChange.Add(this, &BallCloseToHole::OnStateChange);
}

void BallCloseToHole::OnDisable() {
    if (LevelController::isExist()) LevelController::instance().OnStateChange.RemoveAll(this);
}

void BallCloseToHole::OnTriggerEnter(Collider& other) {
    if (IsPlayersBall(other.gameObject())) isCloseToHole = true;
}

void BallCloseToHole::OnTriggerExit(Collider& other) {
    if (!IsPlayersBall(other.gameObject())) return;
    isCloseToHole = false;
    // The exchange returns the old value, so the first exit groans and later ones are silent;
    // nothing here resets it.
    if (!std::exchange(isMissAHole, true)) SoundsAndMusicHolder::instance().PlaySound(SoundIds::commentOhh);
}

void BallCloseToHole::OnStateChange(LevelStateBase& state) {
    if (state.State() == LevelState::Aiming) TryPlaySound();
}

void BallCloseToHole::TryPlaySound() {
    // Reading the flag also clears it, so a ball that stays in the zone is not commented on again
    // at the next Aiming.
    if (std::exchange(isCloseToHole, false)) SoundsAndMusicHolder::instance().PlaySound(SoundIds::commentCloseToHole);
}

}  // namespace Golf::World
