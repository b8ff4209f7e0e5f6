#pragma once

#include <string>

#include "course/powerups/PowerUpData.h"

namespace Golf::World {

// A power-up's definition, joined to the player's count of it in the record.
class PowerUp {
public:
    explicit PowerUp(PowerUpData data) : data(std::move(data)) {}

    PowerUpData data;

    PowerUpID ID() const { return data.id; }
    std::string Name() const;
    std::string Decription() const;
    // A sprite name; the inactive picture while none is owned.
    const std::string& Icon() const { return Count() >= 1 ? data.icon : data.iconInactive; }
    const CurrencyPrice& Price() const { return data.price; }
    int UnlockLevel() const { return data.unlockLevel; }
    bool Locked() const;

    int Count() const;
    // Saves the count, never below 0, and returns what was stored.
    int SetCount(int count);

private:
    PowerUpSave* save() const;
};

}  // namespace Golf::World
