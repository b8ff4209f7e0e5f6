/*
 * Brings lists into id order and numbers within limits, whatever the input held. WithPlainLists
 * works on the JSON before it is read, the other functions on the values afterwards. Both
 * InIdOrder functions build a new list and merge the given entries into its places.
 */
#include "foundation/record/RecordRepair.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace Golf::RecordRepair {
namespace {

// Two counts at this bound still add up within an int: 2,000,000,000 is below 2,147,483,647.
constexpr int LARGEST_COUNT = 1'000'000'000;
constexpr std::int64_t LATEST_SECOND = 100'000'000'000;  // in the year 5138

template <class Number, class... Numbers>
void Limit(Number most, Numbers&... numbers) {
    ((numbers = std::clamp<Number>(numbers, 0, most)), ...);
}

}  // namespace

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
        // A lone result for level 3 makes four places, of which 0 to 2 stay placeholders.
        if (level.ID >= std::ssize(ordered)) ordered.resize(level.ID + 1);
        LevelSave& place = ordered[level.ID];
        place = place.ID == 0 ? level : place.Merge(level);
    }
    return ordered;
}

std::vector<AchievementSave> InIdOrder(const std::vector<AchievementSave>& achievements) {
    // The start list fixes the length of the result; entries are only merged into its places and
    // cannot add one.
    std::vector<AchievementSave> ordered = AchievementSave::StartList();
    for (AchievementSave& place : ordered) {
        for (const AchievementSave& entry : achievements) place.Merge(entry);
    }
    return ordered;
}

void LimitNumbers(PlayerData& record) {
    Currencies& held = record.Currencies;
    // LastTime counts ticks of 100 ns, so its bound is 10^18, which still fits in 64 bits.
    Limit(LATEST_SECOND * Clock::TICKS_PER_SECOND, record.LastTime);
    Limit(LATEST_SECOND, held.EnergyTimeUsed, held.EnergyUnlimTime, held.VIPExpiredTime, record.Gifts.FreeSpinTime);
    Limit(LARGEST_COUNT, held.Energy, held.EnergyMax);
    for (PowerUpSave& powerUp : record.PowerUps) Limit(LARGEST_COUNT, powerUp.count);
    for (AchievementSave& achievement : record.Achievement) Limit(LARGEST_COUNT, achievement.value);
}

}  // namespace Golf::RecordRepair
