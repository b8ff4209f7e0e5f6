#pragma once

#include "course/items/pickups/PickUpBase.h"

namespace Golf::World {

// Gives the player more hits on this level.
class PickUpHits final : public PickUpBase {
public:
    PickUpHits() : PickUpBase(PickUpType::Hits) {}

    static constexpr int DEFAULT_HITS = 3;

    int HitsNumber = DEFAULT_HITS;

    void PickUp(const std::string& tag) override;
};

}  // namespace Golf::World
