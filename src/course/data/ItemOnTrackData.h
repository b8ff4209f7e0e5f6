#pragma once

#include "foundation/Namespaces.h"
#include "foundation/utilities/TransformStruct.h"

#include <string>
#include <vector>

namespace Golf::World {

class ItemOnTrackBase;

// How a prop or gate moves. A zero leaves the template's own value.
struct ItemMotion {
    Vec3 travel;     // In the part's frame. Slider: amplitude to either side; swinger: the way to its far end.
    float period{};  // Seconds for one full cycle; for a spinner one turn, anticlockwise when negative.
    float phase{};   // Fraction of a cycle already done when play begins.

    bool operator==(const ItemMotion&) const = default;
    JSON_FIELDS(travel, period, phase)
};

// One choice of coins for a battle course's spawner.
struct CoinPackData {
    static constexpr float SPACING = 0.25f;  // between the coins of a row

    // The choice of a spawner without packs of its own: one coin, a row along the way or a row across it.
    static const std::vector<CoinPackData>& Usual();

    std::vector<Vec3> coins;  // Floor points, relative to the spawner.

    bool operator==(const CoinPackData&) const = default;
    JSON_FIELDS(coins)
};

// The stored record of a pick-up, obstacle or decoration.
//
// It becomes an object in three steps: the template "<folder>[PickUp] <id>", "<folder>[Obstacle] <id>" or
// "<folder>[Decoration] <id>" is instantiated under its part; `ItemOnTrackBase::SetData` hands it this record, from
// which it takes its placement and settings; once the whole course stands, `OnUpdatePart` lets it find its partners.
// An item's origin is on the floor; unturned, a pad pushes towards -z, the way its part leads.
// A zero or empty setting keeps the default.
struct ItemOnTrackData {
    std::string id;
    TransformStruct transform;

    // Joins items across the course: the two ends of a teleport, or a door and its keys.
    std::string link;
    // A pad's `colorType`, a teleport's `ActionType`, a gift's `GiftInside::Gifts`.
    int variant{};
    // A gift's amount, or the number of extra hits.
    int amount{};
    // Extent along the item's own x and z: a surface, pad, door, gate or prop. Water and ice with a size are a patch
    // for which the part leaves a gap in its floor's collider; without one they replace the part's whole ground.
    Vec2 size;
    ItemMotion motion;
    std::vector<CoinPackData> packs;

    // Refreshes the placement from the live item.
    ItemOnTrackData& UpdateFromItem(const ItemOnTrackBase& item);

    bool hasSize() const { return size.x > 0 && size.y > 0; }

    bool operator==(const ItemOnTrackData&) const = default;
    JSON_FIELDS(id, transform, link, variant, amount, size, motion, packs)
};

}  // namespace Golf::World
