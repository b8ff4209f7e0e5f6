#pragma once

#include "battle/messages/BattleMessages.h"
#include "battle/records/ArenaData.h"

// How two players come to play the same courses: each proposes some, and both apply one rule to the two proposals.
namespace Golf::Battle::LevelAgreement {

// With too few courses to draw from, the default ones under an id that loses to any other.
BattleLevelSyncMessage GetRandomLevels(const ArenaData& arena);
// As many courses as the arena plays, each of them a battle course that this game has.
bool IsPlayable(const BattleLevelSyncMessage& proposal, const ArenaData& arena);
BattleLevelSyncMessage Choose(const BattleLevelSyncMessage& local, const BattleLevelSyncMessage& opponent,
                              const ArenaData& arena);

}  // namespace Golf::Battle::LevelAgreement
