#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// The names appear in log lines and in the product names of purchases.
enum class PowerUpID { step_back = 1, coins_magnet, shield, laser_shot };

struct PowerUpSave {
    int id = 0;  // a PowerUpID; 0 names none
    int count = 0;
    JSON_FIELDS(id, count)

    bool operator==(const PowerUpSave&) const = default;
};

}  // namespace Golf
