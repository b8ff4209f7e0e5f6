#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/online/MatchFilter.h"
#include "battle/online/PlayerInfo.h"
#include "platform/gameserver/GameRecords.h"

namespace Golf::MultiPlayer::Nakama::NakamaUtils {

// Key and value, in order; a key may occur more than once.
using Clauses = std::vector<std::pair<std::string, std::string>>;

// "+properties.KEY:VALUE" for each clause, or "*" for none. A value is ">=N", "<=N" or else taken literally:
// whatever it holds, it cannot add a clause or a wildcard.
std::string ToSearchQuery(const Clauses& clauses);

// The search for players that pass the filter, by somebody with that profile (or none).
Platform::GameServer::MatchmakerSearch ToSearch(const MatchFilter& filter, const PlayerInfo* self);

}  // namespace Golf::MultiPlayer::Nakama::NakamaUtils
