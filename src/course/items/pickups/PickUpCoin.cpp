/*
 * Collects a coin for the side it belongs to: the level's points and coin count grow only for the
 * player's own, while a running battle hears of both kinds.
 */
#include "course/items/pickups/PickUpCoin.h"

#include "course/data/TagsConstantList.h"
#include "course/level/LevelController.h"
#include "course/versus/IBattle.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

constexpr float CHIME_DELAY = 0.3f;

}  // namespace

void PickUpCoin::PickUp(const std::string& tag) {
    // A plain coin answers only to the tag ball and a ghost only to ballMultiPlayer, so a ball
    // rolls through the other side's coins and leaves them in place.
    if (tag != (IsGhostCoin ? TagsConstantList::ballMultiPlayer : TagsConstantList::ball)) return;
    UseUp();
    const bool isLocal = !IsGhostCoin;
    if (isLocal && LevelController::isExist()) {
        LevelController::instance().AddPointsWithMessage(ProgressManager::gameData().balance.POINTS_PICK_UP_COIN);
        LevelController::instance().AddOneCoin();
    }
    if (IBattle* battle = IBattle::Find()) battle->OnCoinCollected(1, isLocal);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::pickUpCoins);
    if (isLocal) SoundsAndMusicHolder::instance().PlaySound(SoundIds::coin, CHIME_DELAY);
}

}  // namespace Golf::World
