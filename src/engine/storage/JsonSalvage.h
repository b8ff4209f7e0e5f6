#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace Engine {

// What can still be read of a JSON object whose text was cut short or spoiled part way: the members before the damage.
struct SalvagedObject {
    Json members = Json::Object();
    // The member whose text the damage cut, and the readable beginning of that text. A cut value of another type,
    // or a cut key, leaves both empty: half a number or a name would pass for a whole one.
    std::string cutKey;
    std::string cutText;
};

SalvagedObject SalvageObject(std::string_view text);

}  // namespace Engine
