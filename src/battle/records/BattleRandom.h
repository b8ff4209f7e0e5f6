#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/Namespaces.h"

// Chance that is the same on both phones: the players agree on a list of values and draw from it in the same order.
namespace Golf::Battle::BattleRandom {

void Init(std::vector<float> list);
// Goes round the list; 0 without one.
float Next();

// These two are this phone's own chance. The values run from 0 to 1; no items give an empty text.
std::vector<float> GetRandomList(int count);
std::string GetRandomItem(std::span<const std::string> items);

}  // namespace Golf::Battle::BattleRandom
