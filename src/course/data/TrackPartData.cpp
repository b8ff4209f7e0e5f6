/*
 * Moves a part's state between its stored record and the live part, in both directions. Items are
 * matched with records by position in the list, so the live items must already exist in the
 * record's order. Sizes, sides, corners and inner walls are touched in neither direction.
 */
#include "course/data/TrackPartData.h"

#include <algorithm>

#include "course/items/obstacles/ObstacleBase.h"
#include "course/items/pickups/PickUpBase.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartBase.h"
#include "course/track/TrackUnderGround.h"
#include "engine/core/Log.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {
namespace {

template <class Item>
std::vector<ItemOnTrackData> RecordsOf(const std::vector<Handle<Item>>& items) {
    std::vector<ItemOnTrackData> records;
    for (Item* item : items) {
        if (item) records.push_back(item->Data());
    }
    return records;
}

template <class Item>
void HandOut(const std::vector<ItemOnTrackData>& records, const std::vector<Handle<Item>>& items) {
    // Goes only as far as the shorter list: of 3 records for 2 items, the third is ignored. A null
    // item still uses up its record, which keeps the later pairs aligned.
    for (size_t i = 0; i < std::min(records.size(), items.size()); ++i) {
        if (items[i]) items[i]->SetData(records[i]);
    }
}

void Apply(const TransformStruct& placement, PartPiece* piece) {
    // A default transform stands for "nothing stored", so the piece stays where it is.
    if (piece && placement != TransformStruct()) piece->SetData(placement);
}

}  // namespace

TrackPartData& TrackPartData::UpdateFromPart(TrackPartBase& part) {
    if (id.empty()) Log::Error("[{}] ID is empty !!!", part.gameObject().name);
    transform = TransformExtension::ToStruct(part.transform());
    // A missing piece is stored as the default transform, which `Apply` later passes over.
    ground = part.ground ? part.ground->GetData() : TransformStruct();
    underground = part.underground ? part.underground->GetData() : TransformStruct();
    bounds = part.bounds ? part.bounds->GetData() : std::vector<TransformStruct>();
    pickUps = RecordsOf(part.pickUps);
    obstacles = RecordsOf(part.obstacles);
    return *this;
}

void TrackPartData::SetToPart(TrackPartBase& part) const {
    TransformExtension::FromStruct(part.transform(), transform);
    // Rounded turns keep their own ground, underground and walls, but still take the part's
    // transform and their item records. The match is on the exact text of `partName`.
    if (part.partName != "Turn Right (Rounded)" && part.partName != "Turn Left (Rounded)") {
        Apply(underground, part.underground);
        if (part.bounds && !bounds.empty()) part.bounds->SetFromData(bounds);
        Apply(ground, part.ground);
    }
    HandOut(pickUps, part.pickUps);
    HandOut(obstacles, part.obstacles);
}

// The first entry for the side wins. The pointer leads into `sides`, so it must not be kept across
// a change to that vector.
const SideData* TrackPartData::FindSide(TrackBoundType side) const {
    const auto found = std::ranges::find(sides, side, &SideData::side);
    return found == sides.end() ? nullptr : &*found;
}

}  // namespace Golf::World
