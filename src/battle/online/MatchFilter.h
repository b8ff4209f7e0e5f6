#pragma once

#include <limits>
#include <string>

namespace Golf::MultiPlayer {

// Whom a search accepts. What is left at its default does not narrow the search.
struct MatchFilter {
    static constexpr int ANY_RANK = std::numeric_limits<int>::max();

    std::string UserId;
    std::string Nickname;
    std::string Region;
    std::string MatchKey;
    int RankMin = 0;
    int RankMax = ANY_RANK;
    int PlayersMin = 2;
    int PlayersMax = 2;
};

}  // namespace Golf::MultiPlayer
