/*
 * Reads and writes the player's count of a power-up in the saved record, next to its fixed
 * definition. No count is kept in the object, so copies of it agree.
 */
#include "course/powerups/PowerUp.h"

#include "engine/storage/Localization.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::World {

std::string PowerUp::Name() const {
    return Localization::Text(data.titleName);
}

std::string PowerUp::Decription() const {
    return Localization::Text(data.decription);
}

bool PowerUp::Locked() const {
    // The unlock level itself is enough: with an unlockLevel of 5, level 4 is locked and level 5
    // is open.
    return ProgressManager::playerData().CurrentLevel() < data.unlockLevel;
}

int PowerUp::Count() const {
    const PowerUpSave* stored = save();
    return stored ? stored->count : 0;
}

int PowerUp::SetCount(int count) {
    PowerUpSave* stored = save();
    // A missing record is added on the first write. Adding may move the whole list in memory, so a
    // pointer from save() must not be kept across it.
    if (!stored) stored = &ProgressManager::playerData().PowerUps.emplace_back();
    *stored = {static_cast<int>(data.id), std::max(count, 0)};
    ProgressManager::SaveAll(true);
    return Count();
}

// Found by id each time: a record from the cloud may have a shorter list, or another order.
PowerUpSave* PowerUp::save() const {
    std::vector<PowerUpSave>& list = ProgressManager::playerData().PowerUps;
    const auto entry = std::ranges::find(list, static_cast<int>(data.id), &PowerUpSave::id);
    return entry == list.end() ? nullptr : &*entry;
}

}  // namespace Golf::World
