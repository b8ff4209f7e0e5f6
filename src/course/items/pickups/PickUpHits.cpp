/*
 * Adds HitsNumber to the level's hits and announces the gain in the message line, for the player's
 * own ball only.
 */
#include "course/items/pickups/PickUpHits.h"

#include "course/data/TagsConstantList.h"
#include "course/hud/ILevelHud.h"
#include "course/level/LevelController.h"
#include "engine/storage/Localization.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

void PickUpHits::PickUp(const std::string& tag) {
    UseUp();
    if (tag != TagsConstantList::ball) return;
    LevelController& level = LevelController::instance();
    // With the default number the line reads +3, the localized word and an exclamation mark.
    level.hud().messageLine().ShowAnimated(fmt::format("+{} {}!", HitsNumber, Localization::Text("shop_hits")),
                                           LevelController::MESSAGE_TIME);
    level.AddHits(HitsNumber);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::pickUpCoins);
}

}  // namespace Golf::World
