#pragma once

#include "battle/records/ArenaData.h"
#include "battle/records/BattleLevelData.h"
#include "course/data/TracksContainer.h"

namespace Golf::Battle {

// One player's way through the courses of a battle. Without a current course, its commands do nothing.
class BattlePlayerSession {
public:
    BattlePlayerSession(std::string playerId, ArenaPtr arena, const World::TrackList& tracks);
    explicit BattlePlayerSession(const BattlePlayerSave& stored);

    std::string PlayerId;
    int CurrentLevelIndex = 0;
    bool IsBattleEnded = false;
    Vec3 LastPosition{0};
    std::vector<BattleLevelData> Levels;  // in the order of play

    // Null when the index is outside the list.
    BattleLevelData* CurrentLevel();
    const BattleLevelData* CurrentLevel() const;
    int LevelCount() const { return static_cast<int>(Levels.size()); }
    bool IsLastLevel() const { return CurrentLevelIndex == LevelCount() - 1; }
    bool IsCompleted() const;

    // Sums over all courses; times are in seconds.
    int HitsUsed() const;
    int HitsTotal() const;
    int CoinsCollected() const;
    int CoinsTotal() const;
    float TimePlayedTotal() const;
    float TimeLeftTotal() const;
    int GetHitsUsedSum() const { return HitsUsed(); }
    int GetHitsTotalSum() const { return HitsTotal(); }
    int GetCoinsCollectedSum() const { return CoinsCollected(); }
    int GetCoinsTotalSum() const { return CoinsTotal(); }
    float GetTotalTimePlayedSum() const { return TimePlayedTotal(); }
    float GetTotalTimeLeft() const { return TimeLeftTotal(); }

    bool IsTimerStarted() const { return CurrentLevel() && CurrentLevel()->TimeStart > 0; }
    bool IsTimerPaused() const { return CurrentLevel() && CurrentLevel()->TimeEnd > 0; }
    void StartTimer();
    void PauseTimer();
    void StopLevel();
    void CompleteLevel();
    void IncrementLevelIndex();

    // Takes the place of the current course's record.
    void UpdateLevelData(const BattleLevelData& level);
    void AddHit(int count);
    void AddCoin(int count);

    BattlePlayerSave ToSave() const;

private:
    ArenaPtr arena;
};

}  // namespace Golf::Battle
