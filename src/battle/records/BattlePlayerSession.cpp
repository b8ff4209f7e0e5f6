/*
 * Keeps one player's progress through a battle as a list of course records and an index into it.
 * Commands act on the record that CurrentLevel finds, and totals are summed from the list at each
 * call. Times come from the moments that StartTimer and PauseTimer write, so a course must be
 * started before it can be stopped.
 */
#include "battle/records/BattlePlayerSession.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "battle/records/BattleClock.h"
#include "battle/records/BattleLog.h"

namespace Golf::Battle {
namespace {

template <class Number, class Member>
Number Sum(const std::vector<BattleLevelData>& levels, Member member) {
    // mem_fn lets the member be a field, such as HitsUsed, or a method, such as TimePlayed.
    return std::transform_reduce(levels.begin(), levels.end(), Number(), std::plus(), std::mem_fn(member));
}

}  // namespace

BattlePlayerSession::BattlePlayerSession(std::string playerId, ArenaPtr battleArena, const World::TrackList& tracks) {
    const char* missing = playerId.empty() ? "player" : !battleArena ? "arena" : tracks.empty() ? "tracks" : nullptr;
    // The session is left without courses, so CurrentLevel is null and the commands have nothing
    // to act on.
    if (missing) {
        BattleLog::LogError("Can't create BattlePlayerSession: {} = null", missing);
        return;
    }
    PlayerId = std::move(playerId);
    arena = std::move(battleArena);
    for (const World::TrackTemplatePtr& track : tracks) Levels.emplace_back(track->data(), arena->LevelTimeLimit);
}

// A save holds no arena, so a restored session has none and its TimeLeftTotal is 0.
BattlePlayerSession::BattlePlayerSession(const BattlePlayerSave& stored)
    : PlayerId(stored.PlayerId),
      CurrentLevelIndex(stored.CurrentLevelIndex),
      IsBattleEnded(stored.IsBattleEnded),
      LastPosition(stored.LastPosition),
      Levels(stored.Levels.begin(), stored.Levels.end()) {}

BattlePlayerSave BattlePlayerSession::ToSave() const {
    return {PlayerId, CurrentLevelIndex, IsBattleEnded, LastPosition, {Levels.begin(), Levels.end()}};
}

const BattleLevelData* BattlePlayerSession::CurrentLevel() const {
    return CurrentLevelIndex >= 0 && CurrentLevelIndex < LevelCount() ? &Levels[CurrentLevelIndex] : nullptr;
}

BattleLevelData* BattlePlayerSession::CurrentLevel() {
    return const_cast<BattleLevelData*>(std::as_const(*this).CurrentLevel());
}

bool BattlePlayerSession::IsCompleted() const {
    // This is also true for a session without courses.
    return std::ranges::all_of(Levels, &BattleLevelData::IsCompleted);
}

int BattlePlayerSession::HitsUsed() const {
    return Sum<int>(Levels, &BattleLevelData::HitsUsed);
}

int BattlePlayerSession::HitsTotal() const {
    return Sum<int>(Levels, &BattleLevelData::HitsTotal);
}

int BattlePlayerSession::CoinsCollected() const {
    return Sum<int>(Levels, &BattleLevelData::CoinsCollected);
}

int BattlePlayerSession::CoinsTotal() const {
    return Sum<int>(Levels, &BattleLevelData::CoinsTotal);
}

float BattlePlayerSession::TimePlayedTotal() const {
    return Sum<float>(Levels, &BattleLevelData::TimePlayed);
}

float BattlePlayerSession::TimeLeftTotal() const {
    return arena ? std::max(arena->TotalTimeLimit() - TimePlayedTotal(), 0.f) : 0;
}

void BattlePlayerSession::StartTimer() {
    // A second call leaves the first start in place, so the played time can't be reset this way.
    if (CurrentLevel() && !IsTimerStarted()) CurrentLevel()->TimeStart = BattleClock::NowTimestamp();
}

void BattlePlayerSession::PauseTimer() {
    // The first stop counts: once TimeEnd is set, later calls don't move it.
    if (IsTimerStarted() && !IsTimerPaused()) CurrentLevel()->TimeEnd = BattleClock::NowTimestamp();
}

void BattlePlayerSession::StopLevel() {
    // Only the call that ends the battle stops the timer; it does not mark the course as
    // completed.
    if (!std::exchange(IsBattleEnded, true)) PauseTimer();
}

void BattlePlayerSession::CompleteLevel() {
    if (CurrentLevel() && !std::exchange(CurrentLevel()->IsCompleted, true)) PauseTimer();
}

void BattlePlayerSession::IncrementLevelIndex() {
    // Stays on the last course: with three, index 2 remains 2. An empty list gives min(1, -1) =
    // -1, which the max raises to 0.
    CurrentLevelIndex = std::max(std::min(CurrentLevelIndex + 1, LevelCount() - 1), 0);
}

void BattlePlayerSession::UpdateLevelData(const BattleLevelData& level) {
    Log::Info("[GAMEDATA] Update Level Data: {}", ToJson(level).Dump());
    // Replaces the whole record, including its timer and completed flag, not just the counts.
    if (CurrentLevel()) *CurrentLevel() = level;
}

void BattlePlayerSession::AddHit(int count) {
    if (CurrentLevel()) CurrentLevel()->HitsUsed += count;
}

void BattlePlayerSession::AddCoin(int count) {
    if (CurrentLevel()) CurrentLevel()->CoinsCollected += count;
}

}  // namespace Golf::Battle
