#pragma once

#include "battle/records/BattlePlayerSession.h"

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

private:
    PlayerSession local;
    PlayerSession opponent;
};

}  // namespace Golf::Battle
