/*
 * Keeps the player's record consistent while new results, loaded fields and play from another copy
 * are brought in. A level's result sits at the index of its number, behind a placeholder, and the
 * lookups, the counts and CurrentLevel rely on that. Fields read from JSON pass through Tidied,
 * which restores the order and the limits. AddPlaySince joins two records instead, taking
 * differences for balances and the better value for results.
 */
#include "foundation/record/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/Log.h"
#include "foundation/record/RecordRepair.h"
#include "foundation/timers/GameTimers.h"

namespace Golf {
namespace {

// The space in front and the comma behind make a search exact: " 3," is not found in " 13," or "
// 30,".
std::string GetGiftString(int levelNum) {
    return fmt::format(" {},", levelNum);
}

// Placeholders have an ID of 0 and are skipped; otherwise the one at index 0 would count as a
// level won without coins.
int CountResults(const std::vector<LevelSave>& levels, bool (*counts)(const LevelSave&)) {
    return static_cast<int>(
        std::ranges::count_if(levels, [&](const LevelSave& level) { return level.ID > 0 && counts(level); }));
}

// What was spent cannot take a balance below nothing.
void AddChange(int& balance, int change) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t(balance) + change, 0, INT_MAX));
}

// The lists in order, the numbers within bounds and no token.
PlayerData Tidied(PlayerData record) {
    record.FacebookToken.clear();
    record.Levels = RecordRepair::InIdOrder(record.Levels);
    record.Achievement = RecordRepair::InIdOrder(record.Achievement);
    RecordRepair::LimitNumbers(record);
    // This follows the limits because an entry with id 0 and a negative count equals the empty one
    // only once its count is raised to 0.
    std::erase(record.PowerUps, PowerUpSave());
    return record;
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
        // Steps past the comma, so " 3, 7," leaves " 7,". Without a comma the whole rest is
        // dropped, which ends the loop even on malformed text.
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

// With results for levels 1 and 2 the list has three places: level 3 is appended, 2 is merged and
// 4 is refused. The pointer goes into Levels, so it holds only until the list next grows or is
// rebuilt.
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
    // A gap is overwritten, since Merge refuses a result whose ID differs from the placeholder's
    // 0.
    const bool isGap = stored.ID == 0;
    return isGap ? &(stored = levelSave) : &stored.Merge(levelSave);
}

int PlayerData::SetAchivement(int index, const AchievementSave& save) {
    // A list that is too short is rebuilt from the start list. An index beyond even that, or a
    // negative one, makes at() throw.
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
    // Reading may throw halfway, so it works on a copy and the record is replaced only at the end.
    PlayerData merged = *this;
    FromJson(RecordRepair::WithPlainLists(fields), merged);
    *this = Tidied(std::move(merged));
}

std::vector<std::string> PlayerData::OverwriteReadable(const Json& fields) {
    std::vector<std::string> unreadable;
    RecordRepair::ReadReadable(RecordRepair::WithPlainLists(fields), *this, unreadable);
    *this = Tidied(std::move(*this));
    return unreadable;
}

void PlayerData::AddPlaySince(const PlayerData& start, const PlayerData& played) {
    Levels.insert(Levels.end(), played.Levels.begin(), played.Levels.end());
    Levels = RecordRepair::InIdOrder(Levels);
    Achievement.insert(Achievement.end(), played.Achievement.begin(), played.Achievement.end());
    Achievement = RecordRepair::InIdOrder(Achievement);
    for (const PowerUpSave& held : played.PowerUps) {
        const auto before = std::ranges::find(start.PowerUps, held.id, &PowerUpSave::id);
        // A power-up missing from the start counts as 0 there. Going from 5 to 3 is a change of
        // -2, so 10 held here become 8.
        const int change = held.count - (before == start.PowerUps.end() ? 0 : before->count);
        auto mine = std::ranges::find(PowerUps, held.id, &PowerUpSave::id);
        if (mine == PowerUps.end()) mine = PowerUps.insert(PowerUps.end(), {.id = held.id, .count = 0});
        AddChange(mine->count, change);
    }

    const Golf::Currencies& was = start.Currencies;
    const Golf::Currencies& now = played.Currencies;
    AddChange(Currencies.Coins, now.Coins - was.Coins);
    AddChange(Currencies.Stars, now.Stars - was.Stars);
    AddChange(Currencies.Energy, now.Energy - was.Energy);
    if (Currencies.EnergyTimeUsed == 0) Currencies.EnergyTimeUsed = now.EnergyTimeUsed;
    Currencies.EnergyUnlimTime = std::max(Currencies.EnergyUnlimTime, now.EnergyUnlimTime);
    Currencies.VIPExpiredTime = std::max(Currencies.VIPExpiredTime, now.VIPExpiredTime);
    Gifts.Merge(played.Gifts);
    Gifts.FreeSpinTime = std::max(Gifts.FreeSpinTime, played.Gifts.FreeSpinTime);
    Tutorial.StartStage = std::max(Tutorial.StartStage, played.Tutorial.StartStage);
    RecordRepair::LimitNumbers(*this);
}

}  // namespace Golf
