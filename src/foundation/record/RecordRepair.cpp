#include "foundation/record/RecordRepair.h"

#include <algorithm>

namespace Golf::RecordRepair {

// The keys can go: every entry names its own place.
Json WithPlainLists(Json record) {
    for (const char* field : {"PowerUps", "Levels", "Achievement"}) {
        if (!record[field].IsObject()) continue;
        Json list = Json::Array();
        for (const auto& [index, entry] : record[field].AsObject()) list.Append(entry);
        record.Set(field, std::move(list));
    }
    return record;
}

std::vector<LevelSave> InIdOrder(const std::vector<LevelSave>& levels) {
    std::vector<LevelSave> ordered(1);
    for (const LevelSave& level : levels) {
        if (level.ID <= 0 || level.ID > LEVEL_ID_LIMIT) continue;
        if (level.ID >= std::ssize(ordered)) ordered.resize(level.ID + 1);
        LevelSave& place = ordered[level.ID];
        place = place.ID == 0 ? level : place.Merge(level);
    }
    return ordered;
}

std::vector<AchievementSave> InIdOrder(const std::vector<AchievementSave>& achievements) {
    std::vector<AchievementSave> ordered = AchievementSave::StartList();
    for (AchievementSave& place : ordered) {
        for (const AchievementSave& entry : achievements) place.Merge(entry);
    }
    return ordered;
}

}  // namespace Golf::RecordRepair
