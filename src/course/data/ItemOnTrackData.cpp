#include "course/data/ItemOnTrackData.h"

#include "course/items/ItemOnTrackBase.h"
#include "engine/core/Log.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {

ItemOnTrackData& ItemOnTrackData::UpdateFromItem(const ItemOnTrackBase& item) {
    if (id.empty()) Log::Error("[{}] ID is empty!!!", item.gameObject().name);
    transform = TransformExtension::ToStruct(item.transform());
    return *this;
}

}  // namespace Golf::World
