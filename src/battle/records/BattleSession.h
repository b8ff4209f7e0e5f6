#pragma once

#include "battle/records/BattlePlayerSession.h"
#include "battle/records/CourseAllowance.h"

namespace Golf::Battle {

class BattlePlayer;

// A battle as a whole. Its questions about the current course are about the local player's.
class BattleSession {
public:
    using PlayerSession = std::shared_ptr<BattlePlayerSession>;

    // Gives each player their session.
    BattleSession(const ArenaPtr& arena, const std::string& matchId, const World::TrackList& tracks,
                  const std::vector<std::shared_ptr<BattlePlayer>>& players);
    // A stored battle does not say who was who, so it has no current course.
    explicit BattleSession(const BattleSave& stored);

    std::string MatchID;
    std::string ArenaID;
    int ArenaNum = 0;
    std::int64_t TimeStarted = 0;
    std::int64_t TimeEnded = 0;  // after it, the battle cannot be rejoined
    std::vector<PlayerSession> Players;

    const PlayerSession& Local() const { return local; }
    const PlayerSession& Opponent() const { return opponent; }
    void SetLocal(PlayerSession session) { local = std::move(session); }
    void SetOpponent(PlayerSession session) { opponent = std::move(session); }

    // Of a course of this battle; null for any other, and for all of a stored battle.
    const CourseAllowance* AllowanceOf(int levelNum) const;
    // When this side started the course; 0 before, and for a course of another battle.
    std::int64_t LocalStartOf(int levelNum) const;
    // Whether the course comes right after the current one.
    const std::vector<CourseAllowance>& Allowances() const { return allowances; }
    bool IsNext(int levelNum) const { return IndexOf(levelNum) == CurrentLevelIndex() + 1; }
    int CurrentLevelIndex() const { return local ? local->CurrentLevelIndex : 0; }
    BattleLevelData* CurrentLevel() const { return local ? local->CurrentLevel() : nullptr; }
    int LevelCount() const { return local ? local->LevelCount() : 0; }
    bool IsLastLevel() const { return local && local->IsLastLevel(); }
    bool IsTimeUp() const { return CurrentLevel() && CurrentLevel()->IsTimeUp; }

    bool IsExpired() const;
    bool IsCorrect() const { return !MatchID.empty() && !ArenaID.empty(); }
    // Still running, and on that arena when one is named.
    bool CheckActive(const std::string& arenaId = {}) const;

    BattleSave ToSave() const;
    // Into the player record.
    void Save() const;
    std::string ToString() const;

    int IndexOf(int levelNum) const;  // -1 for a course of another battle

private:
    PlayerSession local;
    PlayerSession opponent;
    std::vector<CourseAllowance> allowances;  // in the order of play
};

}  // namespace Golf::Battle
