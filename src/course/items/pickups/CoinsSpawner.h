#pragma once

#include "course/items/pickups/PickUpBase.h"
#include "engine/scene/Template.h"

namespace Golf::World {

// Marks where a battle puts one of several packs of coins, the same one on both phones.
class CoinsSpawner final : public PickUpBase {
public:
    CoinsSpawner() : PickUpBase(PickUpType::Coin) {}

    std::vector<Template> coinsPacks;

    // An index outside the list means the nearest pack.
    void SpawnCoins(int index);
    void SpawnSingleCoin() { SpawnCoins(0); }
    void PickUp(const std::string&) override {}
};

}  // namespace Golf::World
