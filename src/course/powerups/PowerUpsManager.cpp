/*
 * Joins the catalogue to the player's saved counts and spends power-ups. A use takes one from the
 * count straight away, then a coroutine waits out the delay and broadcasts the event that starts
 * the effect, for which the ball's components listen. The running coroutine doubles as the lock
 * that keeps a second use out.
 */
#include "course/powerups/PowerUpsManager.h"

#include "course/ball/Ball.h"
#include "course/level/LevelController.h"
#include "course/powerups/BallLaser.h"
#include "course/powerups/BallMagnet.h"
#include "course/powerups/BallShield.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::World {

std::vector<PowerUpData> PowerUpsManager::LoadCatalogue() {
    return Assets::Load<std::vector<PowerUpData>>("data/power_ups.json");
}

std::vector<PowerUp>& PowerUpsManager::powerUps() {
    // Built once, on first access, so powerUpsDataBase must be filled before that. The optional
    // tells a table not yet built from an empty one.
    if (!table) table = LoadPowerUps();
    return *table;
}

PowerUp* PowerUpsManager::Find(PowerUpID id) {
    const auto entry = std::ranges::find(powerUps(), id, &PowerUp::ID);
    return entry == powerUps().end() ? nullptr : &*entry;
}

std::vector<PowerUpSave> PowerUpsManager::GetStartPowerUps() const {
    std::vector<PowerUpSave> saves;
    for (const PowerUpData& data : powerUpsDataBase) saves.push_back({static_cast<int>(data.id), 0});
    return saves;
}

std::vector<PowerUp> PowerUpsManager::LoadPowerUps() const {
    // A reference into the player record: filling an empty list below changes the record itself,
    // which is then saved.
    std::vector<PowerUpSave>& saves = ProgressManager::playerData().PowerUps;
    if (saves.empty()) {
        saves = GetStartPowerUps();
        ProgressManager::SaveAll(true);
    }

    std::vector<PowerUp> loaded;
    for (const PowerUpSave& save : saves) {
        const auto id = static_cast<PowerUpID>(save.id);
        const auto data = std::ranges::find(powerUpsDataBase, id, &PowerUpData::id);
        if (data == powerUpsDataBase.end()) {
            Log::Error("[PowerUpsManager] Can't load PowerUp with id = {}", EnumName(id));
        } else if (std::ranges::count(loaded, id, &PowerUp::ID) > 0) {
            // The first entry wins, as it does in PowerUp's own lookup: a list of shield,
            // laser_shot, shield loads two power-ups. Skipped entries stay in the record.
            Log::Error("[PowerUpsManager] PowerUps Dictionary already contain PowerUp with id = {}", EnumName(id));
        } else {
            loaded.emplace_back(*data);
        }
    }
    return loaded;
}

void PowerUpsManager::AddPowerUp(PowerUpID id, int amount) {
    // An id that is not in the table is ignored. Taking 3 from a count of 1 stores 0, since
    // SetCount stops there.
    if (const PowerUp* powerUp = Find(id)) SetPowerUpCount(id, powerUp->Count() + amount);
}

void PowerUpsManager::SetPowerUpCount(PowerUpID id, int count) {
    // The id must be in the table, which AddPowerUp has tested. Listeners are told after the
    // store, so they read the new count.
    Find(id)->SetCount(count);
    OnCountChange(id);
}

bool PowerUpsManager::UsePowerUp(PowerUpID id) {
    const PowerUp* powerUp = Find(id);
    if (!powerUp || powerUp->Count() < 1 || IsPowerUpInUse()) return false;
    // Started before the count changes, so whoever hears OnCountChange or OnPowerUpUsed already
    // finds the power-up in use. A second tap within the delay returns false and costs nothing.
    activation = StartCoroutine(UsePowerUpDelay(id));
    AddPowerUp(id, -1);
    EventsController::Broadcast(EventsType::OnPowerUpUsed, static_cast<int>(id));
    return true;
}

Routine PowerUpsManager::UsePowerUpDelay(PowerUpID id) {
    co_await Seconds(ACTIVATION_DELAY);
    switch (id) {
        case PowerUpID::step_back: EventsController::Broadcast(EventsType::ActivateStepBack); break;
        case PowerUpID::coins_magnet: EventsController::Broadcast(EventsType::ActivateMagnet); break;
        case PowerUpID::shield: EventsController::Broadcast(EventsType::ActivateShield); break;
        case PowerUpID::laser_shot: EventsController::Broadcast(EventsType::ActivateDeactivateLaser, true); break;
    }
    // Cleared before the notice, so that a listener to OnActivation may use the next power-up at
    // once.
    activation = {};
    OnActivation(id);
}

bool PowerUpsManager::CanUsePowerUp(PowerUpID id) const {
    const Ball& ball = LevelController::instance().ball();
    // Step back needs an earlier position to return to. The others are refused while their effect
    // is already on, when another use would add nothing.
    switch (id) {
        case PowerUpID::step_back: return ball.isPrevoiusPosition();
        case PowerUpID::coins_magnet: return !ball.ballMagnet->isActive;
        case PowerUpID::shield: return !ball.ballShield->isActive;
        case PowerUpID::laser_shot: return !ball.ballLaser->isActive;
    }
    return false;
}

}  // namespace Golf::World
