#include "course/data/TrackData.h"

#include <algorithm>

#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

constexpr std::string_view COIN = "Coin";
constexpr std::string_view SPAWNER = "CoinsSpawner";

}  // namespace

int TrackData::MostCoins() const {
    std::size_t single = 0;
    std::size_t choices = 0;
    std::vector<const std::vector<CoinPackData>*> spawners;
    for (const TrackPartData& part : parts) {
        for (const ItemOnTrackData& item : part.pickUps) {
            if (item.id == COIN) ++single;
            if (item.id != SPAWNER) continue;
            spawners.push_back(item.packs.empty() ? &CoinPackData::Usual() : &item.packs);
            choices = std::max(choices, spawners.back()->size());
        }
    }
    std::size_t richest = 0;
    for (std::size_t choice = 0; choice < choices; ++choice) {
        std::size_t coins = 0;
        for (const auto* packs : spawners) coins += (*packs)[std::min(choice, packs->size() - 1)].coins.size();
        richest = std::max(richest, coins);
    }
    return static_cast<int>(single + richest);
}

void TrackData::UpdateFromTrack(TrackConstructor& track) {
    parts.clear();
    for (TrackPartBase* part : track.parts) {
        if (part) parts.push_back(part->Data());
    }
    decorations.clear();
    for (Decoration* decoration : track.decorations) {
        if (decoration) decorations.push_back(decoration->Data());
    }
    coinsCount = track.UpdateCoinsCount();
}

}  // namespace Golf::World
