/*
 * Checks the greatest number of coins that a track can yield, with tracks built from short lists
 * of items and no engine running.
 */
#include "course/data/TrackData.h"

#include <gtest/gtest.h>

namespace Golf::World {
namespace {

ItemOnTrackData Coin() {
    return {.id = "Coin"};
}

// Each pack given by its number of coins.
ItemOnTrackData Spawner(const std::vector<int>& packs) {
    ItemOnTrackData spawner{.id = "CoinsSpawner"};
    // The parentheses make that many equal positions; where the coins lie does not matter to the
    // count.
    for (const int coins : packs) spawner.packs.push_back({std::vector(coins, Vec3(0))});
    return spawner;
}

TEST(TrackDataTest, MostCoinsCountsEveryCoinOfTheRichestChoice) {
    // One choice of pack applies to the whole track. With packs {1, 4} and {4, 1} and a loose
    // coin, either choice gives 1 + 4 + 1 = 6, not the 9 of picking the best for each spawner. A
    // spawner without packs of its own counts as 3.
    const struct {
        const char* course;
        std::vector<std::vector<ItemOnTrackData>> parts;
        int coins;
    } cases[] = {
        {"nothing to pick up", {{}, {{.id = "Hits", .amount = 3}}}, 0},
        {"coins on two parts", {{Coin(), Coin()}, {Coin()}}, 3},
        {"the usual packs", {{Spawner({})}}, 3},
        {"packs chosen alike", {{Spawner({1, 4})}, {Spawner({4, 1}), Coin()}}, 6},
        {"a spawner with fewer packs lays its last", {{Spawner({2, 0, 0}), Spawner({3})}}, 5},
        {"empty packs", {{Spawner({0, 0})}}, 0},
    };
    for (const auto& [course, pickUps, coins] : cases) {
        TrackData track;
        for (const auto& items : pickUps) track.parts.push_back({.pickUps = items});
        EXPECT_EQ(track.MostCoins(), coins) << course;
    }
}

}  // namespace
}  // namespace Golf::World
