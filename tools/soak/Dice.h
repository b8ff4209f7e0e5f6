#pragma once

#include <iterator>

#include "engine/core/Random.h"

namespace Soak {

// The player's own random numbers, so that they draw none of the game's.
class Dice : public Engine::RandomStream {
public:
    using RandomStream::RandomStream;

    bool Chance(float probability) { return Value() < probability; }

    template <class List>
    const auto& OneOf(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    // An entry of a list that is not empty, as often as its share of the weights.
    template <class List, class Weight>
    const auto& Weighted(const List& list, Weight weightOf) {
        float total = 0;
        for (const auto& entry : list) total += weightOf(entry);
        float rest = Value() * total;
        for (const auto& entry : list) {
            rest -= weightOf(entry);
            if (rest < 0) return entry;
        }
        return list[0];
    }
};

}  // namespace Soak
