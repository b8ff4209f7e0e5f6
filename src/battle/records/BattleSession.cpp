/*
 * Builds the record of a battle, either fresh from an arena, its tracks and its players or from a
 * stored save, and turns it back into a save. A fresh battle keeps one allowance per track, and a
 * course's place in that list also serves as its index into the local player's levels. An empty
 * ArenaID marks a record that holds no battle.
 */
#include "battle/records/BattleSession.h"

#include <algorithm>

#include "battle/match/BattlePlayer.h"
#include "battle/records/BattleClock.h"
#include "battle/records/BattleLog.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::Battle {

BattleSession::BattleSession(const ArenaPtr& arena, const std::string& matchId, const World::TrackList& tracks,
                             const std::vector<std::shared_ptr<BattlePlayer>>& players) {
    // Checked before arena is dereferenced. A missing part leaves every field at its default, so
    // CheckActive answers false, IsExpired true, and Save writes nothing.
    const std::pair<const char*, bool> needs[] = {
        {"arena", !arena}, {"matchid", matchId.empty()}, {"tracks", tracks.empty()}, {"players", players.empty()}};
    for (const auto& [name, isMissing] : needs) {
        if (!isMissing) continue;
        BattleLog::LogError("Can't create BattleSession: {} = null", name);
        return;
    }

    MatchID = matchId;
    ArenaID = arena->id;
    ArenaNum = arena->num;
    TimeStarted = BattleClock::NowTimestamp();
    TimeEnded = TimeStarted + BattleTimeExtensions::ToMilliseconds(arena->TotalTimeLimit());
    for (const World::TrackTemplatePtr& track : tracks) allowances.emplace_back(track->data(), *arena);
    for (const auto& player : players) {
        const auto session = std::make_shared<BattlePlayerSession>(player->UserId(), arena, tracks);
        // The player, Players and local or opponent all share this one session, so a change
        // through one shows in the others.
        player->SetPlayerSession(session);
        (player->IsLocal() ? local : opponent) = session;
        Players.push_back(session);
    }
}

BattleSession::BattleSession(const BattleSave& stored)
    : MatchID(stored.MatchID),
      ArenaID(stored.ArenaID),
      ArenaNum(stored.ArenaNum),
      TimeStarted(stored.TimeStarted),
      TimeEnded(stored.TimeEnded) {
    for (const BattlePlayerSave& player : stored.Players)
        Players.push_back(std::make_shared<BattlePlayerSession>(player));
}

const CourseAllowance* BattleSession::AllowanceOf(int levelNum) const {
    const auto found = std::ranges::find(allowances, levelNum, &CourseAllowance::LevelNum);
    return found == allowances.end() ? nullptr : &*found;
}

int BattleSession::IndexOf(int levelNum) const {
    const CourseAllowance* found = AllowanceOf(levelNum);
    // The vector is contiguous, so the distance from its first element is the index: the third
    // course gives 2.
    return found ? static_cast<int>(found - allowances.data()) : -1;
}

std::int64_t BattleSession::LocalStartOf(int levelNum) const {
    const int index = IndexOf(levelNum);
    return local && index >= 0 && index < local->LevelCount() ? local->Levels[index].TimeStart : 0;
}

bool BattleSession::IsExpired() const {
    // The end itself already counts as expired, and so does a battle that never got an end time.
    return TimeEnded == 0 || BattleClock::NowTimestamp() >= TimeEnded;
}

bool BattleSession::CheckActive(const std::string& arenaId) const {
    return !ArenaID.empty() && !IsExpired() && (arenaId.empty() || arenaId == ArenaID);
}

BattleSave BattleSession::ToSave() const {
    // The values are matched by position, so their order must follow BattleSave's.
    BattleSave stored{MatchID, ArenaID, ArenaNum, TimeStarted, TimeEnded};
    for (const PlayerSession& player : Players) stored.Players.push_back(player->ToSave());
    return stored;
}

void BattleSession::Save() const {
    // Without this, an empty session would overwrite the battle in the player record.
    if (ArenaID.empty()) return;
    ProgressManager::playerData().BattleSession = ToSave();
    ProgressManager::SaveBattleSession();
}

std::string BattleSession::ToString() const {
    return "BattleSession:" + ToJson(ToSave()).Dump();
}

}  // namespace Golf::Battle
