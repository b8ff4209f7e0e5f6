/*
 * Builds the achievement entries of a fresh record and merges two entries without losing progress.
 */
#include "foundation/record/AchievementSave.h"

#include <algorithm>

#include "engine/core/EnumName.h"

namespace Golf {

std::vector<AchievementSave> AchievementSave::StartList() {
    std::vector<AchievementSave> list;
    for (int id = 0; id < COUNT; ++id) list.push_back({EnumName(static_cast<AchievementID>(id))});
    return list;
}

void AchievementSave::Merge(const AchievementSave& other) {
    if (ID != other.ID) return;
    // Each maximum is taken separately: value 5, state 1 merged with 3, 2 gives 5, 2.
    value = std::max(value, other.value);
    state = std::max(state, other.state);
}

}  // namespace Golf
