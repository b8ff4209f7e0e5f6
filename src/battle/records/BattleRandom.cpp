/*
 * Keeps one agreed list of values in PerRun storage, which Init replaces and Next reads in turn,
 * beside two helpers that draw on the engine's own random source.
 */
#include "battle/records/BattleRandom.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

namespace Golf::Battle::BattleRandom {
namespace {

struct SharedList {
    std::vector<float> values;
    std::size_t index = 0;
};

}  // namespace

void Init(std::vector<float> list) {
    // Assigning a whole SharedList also puts index back to 0, so a new list is drawn from its
    // start.
    PerRun<SharedList>() = {std::move(list)};
}

float Next() {
    SharedList& list = PerRun<SharedList>();
    return list.values.empty() ? 0 : list.values[list.index++ % list.values.size()];
}

std::vector<float> GetRandomList(int count) {
    std::vector<float> list(count);
    std::ranges::generate(list, Random::Value);
    return list;
}

std::string GetRandomItem(std::span<const std::string> items) {
    return items.empty() ? "" : items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace Golf::Battle::BattleRandom
