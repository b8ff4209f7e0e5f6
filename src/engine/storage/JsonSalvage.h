#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"

namespace Engine {

// What can still be read of a JSON object whose text was cut short or spoiled: every member that stands whole, before
// the damage and after it.
struct SalvagedObject {
    Json members = Json::Object();
    // The members that the damage spoiled, each with what can still be seen of its value: the readable beginning of
    // a cut text, or the bytes of a spoiled one (a text without its quotes). A cut number, name or key gives nothing:
    // half of one would pass for a whole one.
    std::vector<std::pair<std::string, std::string>> damaged;
};

SalvagedObject SalvageObject(std::string_view text);

}  // namespace Engine
