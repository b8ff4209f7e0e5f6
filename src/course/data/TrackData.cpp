/*
 * Derives figures from a stored course without building it, and refills the stored course from a
 * live one. The coin and distance figures walk the item records of each part and recognise items
 * by exact id, so an id that differs from the constants here is not counted. Positions come from
 * the transforms of the part and the item alone.
 */
#include "course/data/TrackData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

constexpr std::string_view COIN = "Coin";
constexpr std::string_view SPAWNER = "CoinsSpawner";
// Where a ball can end, or leave for somewhere else.
constexpr std::array<std::string_view, 2> WAYS_OUT = {"FinishHole", "Teleport"};

// Absolute values make a mirrored part, whose scale is negative, count by its size.
float LargestScale(const TransformStruct& transform) {
    const Vec3 scale = glm::abs(transform.localScale);
    return std::max({scale.x, scale.y, scale.z});
}

// Scales the item's offset by its part, then turns it, then shifts it. With the part at x = 3,
// scale 2 and no turn, an item at local x 0.5 ends at 3 + 2 * 0.5 = 4.
Vec3 WorldPosition(const TrackPartData& part, const ItemOnTrackData& item) {
    const TransformStruct& frame = part.transform;
    return frame.localPosition + Euler(frame.localEulerAngles) * (frame.localScale * item.transform.localPosition);
}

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
        // No list is empty here, because an empty one was replaced by the usual choices, so
        // `size() - 1` cannot wrap. Example: one spawner has packs of 1 and 3 coins, another a
        // single pack of 2. Choice 0 gives 1 + 2, choice 1 gives 3 + 2, and the richest is 5.
        for (const auto* packs : spawners) coins += (*packs)[std::min(choice, packs->size() - 1)].coins.size();
        richest = std::max(richest, coins);
    }
    return static_cast<int>(single + richest);
}

float TrackData::ShortestWayToCup() const {
    if (parts.empty()) return 0;
    const TrackPartData& start = parts.front();
    // The part's origin lies on the part, so no point of it is farther from the origin than its diagonal.
    const float teeReach = std::hypot(start.width, start.length, start.height) * LargestScale(start.transform);
    float nearest = std::numeric_limits<float>::infinity();
    for (const TrackPartData& part : parts) {
        for (const ItemOnTrackData& item : part.obstacles) {
            if (std::ranges::find(WAYS_OUT, item.id) == WAYS_OUT.end()) continue;
            nearest = std::min(nearest, glm::distance(WorldPosition(part, item), start.transform.localPosition));
        }
    }
    // Without a way out `nearest` is still infinite and the answer is 0. With a reach of 1.5, a
    // distance of 5 gives 3.5, and a distance of 1 gives 0 instead of a negative length.
    return std::isfinite(nearest) ? std::max(nearest - teeReach, 0.f) : 0;
}

void TrackData::UpdateFromTrack(TrackConstructor& track) {
    parts.clear();
    // Null entries are skipped, so a record's index can be lower than its part's index in the live
    // list.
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
