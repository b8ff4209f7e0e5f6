#include "foundation/record/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/record/RecordRepair.h"
#include "foundation/timers/GameTimers.h"

namespace Golf {
namespace {

std::string GetGiftString(int levelNum) {
    return fmt::format(" {},", levelNum);
}

int CountResults(const std::vector<LevelSave>& levels, bool (*counts)(const LevelSave&)) {
    return static_cast<int>(
        std::ranges::count_if(levels, [&](const LevelSave& level) { return level.ID > 0 && counts(level); }));
}

}  // namespace

bool Gifts::IsTakenOn(int levelNum) const {
    return TakenOnLevels.find(GetGiftString(levelNum)) != std::string::npos;
}

void Gifts::MarkTakenOn(int levelNum) {
    if (!IsTakenOn(levelNum)) TakenOnLevels += GetGiftString(levelNum);
}

int PlayerData::CurrentLevel() const {
    return std::max(static_cast<int>(Levels.size()) - 1, 0);
}

bool PlayerData::IsVIP() const {
    return Currencies.VIPExpiredTime >= Core::GameTimers::GetNowTimestampSeconds();
}

LevelSave PlayerData::GetLevelSave(int levelNum) const {
    return levelNum >= 0 && levelNum < std::ssize(Levels) ? Levels[levelNum] : LevelSave();
}

LevelSave* PlayerData::SetLevel(const LevelSave& levelSave) {
    if (levelSave.ID <= 0) {
        Log::Error("[Progress] levelSave ID == {}! want to be saved", levelSave.ID);
        return nullptr;
    }
    if (levelSave.ID > std::ssize(Levels)) {
        Log::Error("[Progress] Level index is bigger then Levels list!");
        return nullptr;
    }
    if (levelSave.ID == std::ssize(Levels)) return &Levels.emplace_back(levelSave);

    LevelSave& stored = Levels[levelSave.ID];
    const bool isGap = stored.ID == 0;
    return isGap ? &(stored = levelSave) : &stored.Merge(levelSave);
}

int PlayerData::SetAchivement(int index, const AchievementSave& save) {
    if (index >= std::ssize(Achievement)) Achievement = RecordRepair::InIdOrder(Achievement);
    Achievement.at(index).Merge(save);
    return index;
}

int PlayerData::GetLevelsCount_with_AllStars() const {
    return CountResults(Levels, [](const LevelSave& level) { return level.Percent() >= LevelSave::PERCENT_STAR_3; });
}

int PlayerData::GetLevelsCount_with_HoleInOne() const {
    return CountResults(Levels, [](const LevelSave& level) { return level.HitsUsed == 1; });
}

int PlayerData::GetLevelsCount_with_NoCoins() const {
    return CountResults(Levels, [](const LevelSave& level) { return level.Coins == 0; });
}

int PlayerData::GetLevelsCount_with_AllCoins() const {
    return CountResults(Levels, [](const LevelSave& level) { return level.Coins >= level.CoinsMax; });
}

std::string PlayerData::ToJson() const {
    return Engine::ToJson(*this).Dump();
}

void PlayerData::Overwrite(const Json& fields) {
    PlayerData merged = *this;
    FromJson(RecordRepair::WithPlainLists(fields), merged);
    merged.FacebookToken.clear();
    merged.Levels = RecordRepair::InIdOrder(merged.Levels);
    merged.Achievement = RecordRepair::InIdOrder(merged.Achievement);
    RecordRepair::LimitNumbers(merged);
    std::erase(merged.PowerUps, PowerUpSave());
    *this = std::move(merged);
}

}  // namespace Golf
