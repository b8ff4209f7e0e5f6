/*
 * Draws a proposal of courses, checks one against the arena and picks between two. Choose compares
 * only the ids, so both sides reach the same pick although each passes its own proposal as the
 * local one. Equal ids leave no winner, and the arena's default courses are used instead.
 */
#include "battle/match/LevelAgreement.h"

#include <algorithm>
#include <limits>

#include "battle/records/BattleLog.h"
#include "battle/records/BattleRandom.h"
#include "course/data/TracksContainer.h"
#include "engine/core/Random.h"

namespace Golf::Battle::LevelAgreement {

using World::TracksContainer;

namespace {

// The largest int, so under Choose's comparison any smaller id wins.
constexpr int LOSING_ID = std::numeric_limits<int>::max();
constexpr int RANDOM_LIST_SIZE = 12;

std::vector<int> DefaultLevels(const ArenaData& arena) {
    return TracksContainer::instance().GetDefaultTracksID(TracksContainer::BATTLE_PACK, arena.LevelsCount);
}

}  // namespace

BattleLevelSyncMessage GetRandomLevels(const ArenaData& arena) {
    BattleLevelSyncMessage proposal;
    for (const auto& track :
         TracksContainer::instance().GetRandomTracks(arena.LevelsCount, TracksContainer::BATTLE_PACK))
        proposal.Levels.push_back(track->num());
    // Decided before the defaults are filled in, since afterwards Levels would no longer show that
    // the draw came back empty.
    proposal.RandomId = proposal.Levels.empty() ? LOSING_ID : Random::Range(0, LOSING_ID);
    if (proposal.Levels.empty()) proposal.Levels = DefaultLevels(arena);
    proposal.RandomList = BattleRandom::GetRandomList(RANDOM_LIST_SIZE);
    return proposal;
}

bool IsPlayable(const BattleLevelSyncMessage& proposal, const ArenaData& arena) {
    // The count is compared first, so a list of the wrong length is refused without any lookup.
    return std::ssize(proposal.Levels) == arena.LevelsCount && std::ranges::all_of(proposal.Levels, [](int number) {
               return TracksContainer::instance().GetTrackByID(TracksContainer::BATTLE_PACK, number) != nullptr;
           });
}

BattleLevelSyncMessage Choose(const BattleLevelSyncMessage& local, const BattleLevelSyncMessage& opponent,
                              const ArenaData& arena) {
    // With ids 40 and 75, both sides take the proposal with 40, whichever of them made it.
    if (local.RandomId != opponent.RandomId) return local.RandomId < opponent.RandomId ? local : opponent;
    BattleLog::LogError("Levels Can't be Synced! Get default levels list");
    return BattleLevelSyncMessage(local.RandomId, DefaultLevels(arena), local.RandomList);
}

}  // namespace Golf::Battle::LevelAgreement
