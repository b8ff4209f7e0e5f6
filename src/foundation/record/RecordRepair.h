#pragma once

#include <vector>

#include "foundation/record/PlayerData.h"

// Puts a stored or downloaded record into the shape that the game indexes and adds to without looking.
namespace Golf::RecordRepair {

// Far above the number of levels; it only keeps a damaged id from making a huge list.
inline constexpr int LEVEL_ID_LIMIT = 1000;

// The cloud database returns a list with many gaps as an object keyed by index; this makes it a list again.
Json WithPlainLists(Json record);

// Each result at the index of its level, with placeholders at index 0 and in the gaps.
std::vector<LevelSave> InIdOrder(const std::vector<LevelSave>& levels);
// Exactly one entry for each achievement.
std::vector<AchievementSave> InIdOrder(const std::vector<AchievementSave>& achievements);

// Brings the counts and times that the game adds to within bounds that no play reaches, so that no sum overflows.
void LimitNumbers(PlayerData& record);

}  // namespace Golf::RecordRepair
