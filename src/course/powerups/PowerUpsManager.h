#pragma once

#include <optional>
#include <vector>

#include "course/powerups/PowerUp.h"
#include "engine/core/Event.h"
#include "foundation/economy/PowerUpStock.h"
#include "foundation/singletons/Singleton.h"

namespace Golf::World {

// Owns the four power-ups for the whole run: keeps their counts in the player record, spends them and starts their
// effects, which are components of the ball.
class PowerUpsManager final : public Utilites::SingletonSelfCreator<PowerUpsManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/PowerUpsManager";
    // Seconds from a use to its effect, in which the power-up's window closes.
    static constexpr float ACTIVATION_DELAY = 0.5f;

    static std::vector<PowerUpData> LoadCatalogue();

    std::vector<PowerUpData> powerUpsDataBase;
    Event<PowerUpID> OnCountChange;
    // A used power-up's effect has started, and another may be used.
    Event<PowerUpID> OnActivation;

    // In the order of the record's list. The entries stay where they are for the whole run.
    std::vector<PowerUp>& powerUps();
    // Null when the record or the catalogue lacks it.
    PowerUp* Find(PowerUpID id);
    std::vector<PowerUpSave> GetStartPowerUps() const;

    // `amount` may be negative.
    void AddPowerUp(PowerUpID id, int amount);
    // False when none is owned, or while another use waits for its effect, which the ball's flags do not show yet.
    bool UsePowerUp(PowerUpID id);
    Routine UsePowerUpDelay(PowerUpID id);
    // From a use until its effect starts.
    bool IsPowerUpInUse() const { return activation.IsRunning(); }
    // Whether the effect could start on the level's ball now; the count and the lock are the caller's to test.
    bool CanUsePowerUp(PowerUpID id) const;

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    std::vector<PowerUp> LoadPowerUps() const;
    void SetPowerUpCount(PowerUpID id, int count);

    std::optional<std::vector<PowerUp>> table;
    RoutineHandle activation;
};

// Lets the lower floors reach the manager.
class ManagedPowerUpStock final : public PowerUpStock {
public:
    std::vector<PowerUpSave> GetStartPowerUps() override { return PowerUpsManager::instance().GetStartPowerUps(); }
    void AddPowerUp(PowerUpID id, int amount) override { PowerUpsManager::instance().AddPowerUp(id, amount); }
};

}  // namespace Golf::World
