/*
 * Supplies the default coin layouts of a spawner and copies a live item's placement back into its
 * record. Only the transform is refreshed, so the link, amounts, sizes and packs stay as stored.
 */
#include "course/data/ItemOnTrackData.h"

#include "course/items/ItemOnTrackBase.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {

const std::vector<CoinPackData>& CoinPackData::Usual() {
    static const std::vector<CoinPackData> usual = [] {
        // SPACING is 0.25, so a row's coins lie at -0.25, 0 and 0.25 along its axis.
        const auto row = [](Vec3 axis) { return CoinPackData{{axis * -SPACING, Vec3(0), axis * SPACING}}; };
        return std::vector<CoinPackData>{{{Vec3(0)}}, row(Axis::FORWARD), row(Axis::RIGHT)};
    }();
    return usual;
}

ItemOnTrackData& ItemOnTrackData::UpdateFromItem(const ItemOnTrackBase& item) {
    if (id.empty()) Log::Error("[{}] ID is empty!!!", item.gameObject().name);
    transform = TransformExtension::ToStruct(item.transform());
    return *this;
}

}  // namespace Golf::World
