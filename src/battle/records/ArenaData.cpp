/*
 * Reads the arena list from the shipped JSON into one PerRun object and hands out a reference to
 * it.
 */
#include "battle/records/ArenaData.h"

#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

namespace Golf::Battle {
namespace {

struct ShippedArenas {
    std::vector<ArenaData> list = Assets::Load<std::vector<ArenaData>>("data/arenas.json");
};

}  // namespace

const std::vector<ArenaData>& ArenaData::All() {
    return PerRun<ShippedArenas>().list;
}

}  // namespace Golf::Battle
