#pragma once

#include <vector>

#include "foundation/record/PowerUpSave.h"

namespace Golf {

// The player's power-ups, as rewards and new records need them. The application wires it to the power-ups service.
class PowerUpStock {
public:
    virtual ~PowerUpStock() = default;

    // Must not read the player record: it is called while that is made.
    virtual std::vector<PowerUpSave> GetStartPowerUps() = 0;
    virtual void AddPowerUp(PowerUpID id, int amount) = 0;
};

}  // namespace Golf
