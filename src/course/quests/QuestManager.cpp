/*
 * Turns play events into a status for the active level's quest. LevelStart sets it to open or
 * cleared; while it is open, events can fail or complete it at once, and LevelComplete judges the
 * terms that only the final counts can settle. The first verdict stands until the next LevelStart,
 * since both setters act only on an open quest. Coin and hit counts are read from the level's
 * data, not from the event arguments, so the handlers depend on whether the level updates them
 * before or after it raises an event.
 */
#include "course/quests/QuestManager.h"

#include <algorithm>

#include "course/level/LevelController.h"
#include "course/powerups/PowerUpsManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/storage/Localization.h"
#include "foundation/events/EventsController.h"

namespace Golf {

using Type = Quest::Type;

namespace {

const World::LevelData& Sheet() {
    return World::LevelController::instance().data();
}

const Quest& ActiveQuest() {
    return Sheet().quest;
}

// The number of hits after which one more fails the quest. LAST_HIT gets none, because whether any
// hits are left over can only be judged at the end.
std::optional<int> HitsAllowed(const Quest& quest) {
    if (quest.type != Type::Hits) return {};
    if (quest.value == Quest::HOLE_IN_ONE) return 1;
    return quest.value > Quest::LAST_HIT ? std::optional(quest.value) : std::nullopt;
}

// The quest stores the power-up's id less one: value 0 asks for id 1.
PowerUpID AskedPowerUp(const Quest& quest) {
    return static_cast<PowerUpID>(quest.value + 1);
}

// EVERY_COIN and UsePowerUps are completed during play, in CoinCollected and PowerUpUsed; for them
// this answers false, which changes nothing.
bool IsMetAtTheEnd(const Quest& quest, const World::LevelData& sheet) {
    switch (quest.type) {
        case Type::Coins: return quest.value == Quest::NO_COIN && sheet.coinsCollected == 0;
        case Type::Hits:
            if (quest.value == Quest::HOLE_IN_ONE) return sheet.hitsUsed == 1;
            if (quest.value == Quest::LAST_HIT) return sheet.hits == 0;
            return quest.value > Quest::LAST_HIT && sheet.hitsUsed <= quest.value;
        case Type::DontFlyOut: return sheet.outOfBoundsCount == 0;
        case Type::DontTouchCrystals: return sheet.collisionWithCristalsCount == 0;
        case Type::DontDrown: return sheet.drownsCount == 0;
        default: return false;
    }
}

// The quest's terms are this and "_title" or "_desc". Empty for a quest that has none of its own.
std::string TermStem(const Quest& quest) {
    switch (quest.type) {
        case Type::Coins:
            if (quest.value == Quest::EVERY_COIN) return "quest_collect_coins";
            return quest.value == Quest::NO_COIN ? "quest_no_coins" : "";
        case Type::Hits:
            if (quest.value == Quest::HOLE_IN_ONE) return "quest_hole_in_one";
            if (quest.value == Quest::LAST_HIT) return "quest_hole_in_last";
            return quest.value > Quest::LAST_HIT ? "quest_hole_in_x" : "";
        case Type::DontFlyOut: return "quest_no_out";
        case Type::DontTouchCrystals: return "quest_no_hit_crytals";
        case Type::DontDrown: return "quest_no_hit_water";
        default: return "";
    }
}

// A quest without a stem gets the text for a completed one. DontDrown with "_title", for one,
// looks up "quest_no_hit_water_title".
std::string QuestText(const Quest& quest, const char* suffix) {
    const std::string stem = TermStem(quest);
    return stem.empty() ? QuestManager::GetQuestComplete() : Localization::Text(stem + suffix, quest.value);
}

// Empty for other quest types and when the database has no power-up with that id; the callers then
// fall back to QuestText.
std::optional<std::string> PowerUpName(const Quest& quest) {
    if (quest.type != Type::UsePowerUps) return {};
    for (const auto& powerUp : World::PowerUpsManager::instance().powerUpsDataBase) {
        if (powerUp.id == AskedPowerUp(quest)) return Localization::Text(powerUp.titleName);
    }
    return {};
}

std::string LowerCase(std::string text) {
    // std::tolower is undefined for most negative values, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

void QuestManager::OnEnable() {
    EventsController::AddListener(EventsType::OnLevelStart, this, &QuestManager::LevelStart);
    EventsController::AddListener(EventsType::OnPowerUpUsed, this, &QuestManager::PowerUpUsed);
    EventsController::AddListener(EventsType::OnCoinCollected, this, &QuestManager::CoinCollected);
    EventsController::AddListener(EventsType::OnStartHit, this, &QuestManager::HitUsed);
    EventsController::AddListener(EventsType::OnOutOfBounds, this, &QuestManager::FailIf<Type::DontFlyOut>);
    EventsController::AddListener(EventsType::OnDrown, this, &QuestManager::FailIf<Type::DontDrown>);
    EventsController::AddListener(EventsType::OnCrystalHited, this, &QuestManager::FailIf<Type::DontTouchCrystals>);
    EventsController::AddListener(EventsType::OnLevelComplete, this, &QuestManager::LevelComplete);
}

// Mirrors OnEnable pair by pair: a listener added there needs its removal here.
void QuestManager::OnDisable() {
    EventsController::RemoveListener(EventsType::OnLevelStart, this, &QuestManager::LevelStart);
    EventsController::RemoveListener(EventsType::OnPowerUpUsed, this, &QuestManager::PowerUpUsed);
    EventsController::RemoveListener(EventsType::OnCoinCollected, this, &QuestManager::CoinCollected);
    EventsController::RemoveListener(EventsType::OnStartHit, this, &QuestManager::HitUsed);
    EventsController::RemoveListener(EventsType::OnOutOfBounds, this, &QuestManager::FailIf<Type::DontFlyOut>);
    EventsController::RemoveListener(EventsType::OnDrown, this, &QuestManager::FailIf<Type::DontDrown>);
    EventsController::RemoveListener(EventsType::OnCrystalHited, this, &QuestManager::FailIf<Type::DontTouchCrystals>);
    EventsController::RemoveListener(EventsType::OnLevelComplete, this, &QuestManager::LevelComplete);
}

// A quest that was already cleared at the start does not count, so winning the level again does
// not make the reward due again.
bool QuestManager::IsQuestCompleted() const {
    return startStatus == Status::open && currentStatus == Status::completed;
}

CurrencyPrice QuestManager::GetQuestReward() const {
    return ActiveQuest().reward;
}

std::string QuestManager::GetQuestDescription() const {
    return GetQuestDescription(ActiveQuest());
}

std::string QuestManager::GetQuestDescription(const Quest& quest) {
    const auto name = PowerUpName(quest);
    if (!name) return QuestText(quest, "_desc");
    return fmt::format("{} \"{}\" {}", Localization::Text("label_use"), *name,
                       LowerCase(Localization::Text("power_up")));
}

std::string QuestManager::GetQuestTitle(const Quest& quest) {
    const auto name = PowerUpName(quest);
    return name ? fmt::format("{} {}", Localization::Text("label_use"), *name) : QuestText(quest, "_title");
}

std::string QuestManager::GetQuestComplete() {
    return Localization::Text("label_completed");
}

void QuestManager::LevelStart(const World::LevelController& /*level*/) {
    SetStatus(Sheet().questCompleted ? Status::cleared : Status::open);
    // Taken after SetStatus, so that it holds this attempt's opening status for IsQuestCompleted.
    startStatus = currentStatus;
}

void QuestManager::PowerUpUsed(int id) {
    const Quest& quest = ActiveQuest();
    if (quest.type == Type::UsePowerUps && static_cast<PowerUpID>(id) == AskedPowerUp(quest)) SetStatusCompleted();
}

// The sheet must already include this coin: with 5 coins in the level, the fifth event has to find
// coinsCollected at 5 to complete the quest. Earlier coins only repeat the open status.
void QuestManager::CoinCollected(int /*coins*/) {
    const Quest& quest = ActiveQuest();
    if (quest.type != Type::Coins || currentStatus != Status::open) return;
    if (quest.value == Quest::NO_COIN) {
        SetStatusFailed();
    } else if (quest.value == Quest::EVERY_COIN) {
        Sheet().coinsCollected == Sheet().coinsCount ? SetStatusCompleted() : UpdateStatusProgress();
    }
}

void QuestManager::HitUsed(int /*hitsUsed*/) {
    const auto allowed = HitsAllowed(ActiveQuest());
    // Runs as a hit starts and relies on the sheet not counting that hit yet. With 3 allowed, the
    // third hit finds hitsUsed at 2 and passes; a fourth finds 3 and fails.
    if (allowed && Sheet().hitsUsed >= *allowed) SetStatusFailed();
}

// One handler serves the out-of-bounds, drown and crystal events. The count is ignored, since a
// single occurrence fails the quest.
template <Type forbidding>
void QuestManager::FailIf(int /*count*/) {
    if (ActiveQuest().type == forbidding) SetStatusFailed();
}

void QuestManager::LevelComplete() {
    if (IsMetAtTheEnd(ActiveQuest(), Sheet())) SetStatusCompleted();
}

void QuestManager::SetStatus(Status status) {
    Engine::Log::Info("[Quest] SetStatus = {}", EnumName(status));
    // The new status is stored before listeners run, so status() already agrees with what they are
    // told. Setting the same status again is logged but raises nothing.
    if (std::exchange(currentStatus, status) != status) OnStatusChange(status);
}

void QuestManager::SetStatusFailed() {
    if (currentStatus != Status::open) return;
    SetStatus(Status::failed);
    OnFailedQuest(ActiveQuest());
}

void QuestManager::SetStatusCompleted() {
    if (currentStatus != Status::open) return;
    SetStatus(Status::completed);
    OnCompleteQuest(ActiveQuest());
}

void QuestManager::UpdateStatusProgress() {
    // SetStatus would swallow a repeated status, so the event is raised directly.
    if (currentStatus == Status::open) OnStatusChange(Status::open);
}

}  // namespace Golf
