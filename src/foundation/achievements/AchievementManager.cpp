/*
 * Connects game events to achievement counters. While the manager is enabled, simple events add
 * one to a counter, and a finished level sets four counters from totals in the player record. The
 * achievements are built from the authored data on first use.
 */
#include "foundation/achievements/AchievementManager.h"

#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf {

using ID = Achievement::ID;

Event<Achievement&>& AchievementManager::OnComplete() {
    struct State {
        Event<Achievement&> onComplete;
    };
    return PerRun<State>().onComplete;
}

std::map<ID, Achievement>& AchievementManager::achivements() {
    if (byId.empty()) byId = LoadAchivements();
    return byId;
}

// If two entries share an ID, emplace keeps the first.
std::map<ID, Achievement> AchievementManager::LoadAchivements() const {
    std::map<ID, Achievement> loaded;
    for (const AchievementData& data : achivementData) loaded.emplace(data.ID, data);
    return loaded;
}

// The payload is ignored: an event counts as one whatever number it carries.
template <ID Counter>
void AchievementManager::CountOne(int) {
    achivements().at(Counter).AddValue(1);
}

// Enabling and disabling go through this one table, so each listener added is also removed. A new
// event needs only a line here.
template <class Change>
void AchievementManager::ForEachSubscription(Change change) {
    change(EventsType::OnHitUsed, &AchievementManager::CountOne<ID::HitsBall>);
    change(EventsType::OnOutOfBounds, &AchievementManager::CountOne<ID::OutOfBounds>);
    change(EventsType::OnCoinCollected, &AchievementManager::CountOne<ID::CollectCoins>);
    change(EventsType::OnCrystalHited, &AchievementManager::CountOne<ID::HitsCrystals>);
    change(EventsType::OnBorderCollide, &AchievementManager::CountOne<ID::HitsBorder>);
    change(EventsType::OnPowerUpUsed, &AchievementManager::CountOne<ID::UsePowerUps>);
    change(EventsType::OnDrown, &AchievementManager::OnDrown);
    change(EventsType::OnLevelComplete, &AchievementManager::OnLevelComplete);
}

void AchievementManager::OnEnable() {
    ForEachSubscription([this](EventsType id, auto method) { EventsController::AddListener(id, this, method); });
}

void AchievementManager::OnDisable() {
    ForEachSubscription([this](EventsType id, auto method) { EventsController::RemoveListener(id, this, method); });
}

void AchievementManager::OnDrown(int) {
    // No achievement counts drowns; listening keeps the event's payload an int, as its raiser sends it.
}

void AchievementManager::OnLevelComplete() {
    const PlayerData& record = ProgressManager::playerData();
    // Totals are set, not added, so replaying a level does not count it twice, and a total below
    // the stored value changes nothing. at() throws if the authored data lacks one of these IDs.
    achivements().at(ID::CompleteWithAllStars).SetValue(record.GetLevelsCount_with_AllStars());
    achivements().at(ID::CompleteWithoutCoins).SetValue(record.GetLevelsCount_with_NoCoins());
    achivements().at(ID::CompleteWithAllCoins).SetValue(record.GetLevelsCount_with_AllCoins());
    achivements().at(ID::HoleInOne).SetValue(record.GetLevelsCount_with_HoleInOne());
}

}  // namespace Golf
