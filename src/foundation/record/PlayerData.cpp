#include "foundation/record/PlayerData.h"

#include <algorithm>
#include <charconv>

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

void Gifts::Merge(const Gifts& other) {
    for (std::string_view rest = other.TakenOnLevels; !rest.empty();) {
        const char* number = rest.data() + std::min(rest.find_first_not_of(' '), rest.size());
        if (int levelNum = 0; std::from_chars(number, rest.data() + rest.size(), levelNum).ec == std::errc()) {
            MarkTakenOn(levelNum);
        }
        rest.remove_prefix(std::min(rest.find(','), rest.size() - 1) + 1);
    }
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

void PlayerData::MergeBestOf(const PlayerData& other) {
    Levels.insert(Levels.end(), other.Levels.begin(), other.Levels.end());
    Levels = RecordRepair::InIdOrder(Levels);
    Achievement.insert(Achievement.end(), other.Achievement.begin(), other.Achievement.end());
    Achievement = RecordRepair::InIdOrder(Achievement);
    for (const PowerUpSave& held : other.PowerUps) {
        const auto mine = std::ranges::find(PowerUps, held.id, &PowerUpSave::id);
        if (mine == PowerUps.end()) {
            PowerUps.push_back(held);
        } else {
            mine->count = std::max(mine->count, held.count);
        }
    }
    Currencies.Coins = std::max(Currencies.Coins, other.Currencies.Coins);
    Currencies.Stars = std::max(Currencies.Stars, other.Currencies.Stars);
    Currencies.VIPExpiredTime = std::max(Currencies.VIPExpiredTime, other.Currencies.VIPExpiredTime);
    Gifts.Merge(other.Gifts);
    Tutorial.StartStage = std::max(Tutorial.StartStage, other.Tutorial.StartStage);
}

}  // namespace Golf
