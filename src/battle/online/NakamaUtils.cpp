/*
 * Turns a match filter and a player's profile into a matchmaker search. The filter becomes the
 * query that others must satisfy, while the profile becomes the properties that other players'
 * queries are tested against. Both go through TextsOf, so they use the same keys.
 */
#include "battle/online/NakamaUtils.h"

#include <cctype>

namespace Golf::MultiPlayer::Nakama::NakamaUtils {
namespace {

constexpr std::string_view QUERY_SYNTAX = R"(+=&|><!(){}[]^"~*?:\/ )";
constexpr const char* RANK = "rank";

// Accepts ">=12" but not ">=" or ">=1*", which are then escaped as ordinary text.
bool IsComparison(std::string_view value) {
    return (value.starts_with(">=") || value.starts_with("<=")) && value.size() > 2 &&
           value.find_first_not_of("-0123456789", 2) == value.npos;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::iscntrl(static_cast<unsigned char>(c))) continue;
        if (QUERY_SYNTAX.find(c) != QUERY_SYNTAX.npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A filter and a profile have the same four texts.
template <class Record>
Clauses TextsOf(const Record& record) {
    Clauses texts{{"userid", record.UserId},
                  {"nickname", record.Nickname},
                  {"region", record.Region},
                  {"matchkey", record.MatchKey}};
    // An empty text in a filter sets no condition, and one in a profile adds no property.
    std::erase_if(texts, [](const auto& text) { return text.second.empty(); });
    return texts;
}

}  // namespace

std::string ToSearchQuery(const Clauses& clauses) {
    std::string query;
    for (const auto& [key, value] : clauses) {
        if (!query.empty()) query += ' ';
        query += "+properties." + Escape(key) + ':' + (IsComparison(value) ? value : Escape(value));
    }
    return query.empty() ? "*" : query;
}

Platform::GameServer::MatchmakerSearch ToSearch(const MatchFilter& filter, const PlayerInfo* self) {
    Clauses clauses = TextsOf(filter);
    // Each bound is a clause of its own: 5 to 9 gives "+properties.rank:>=5 +properties.rank:<=9",
    // and both must hold.
    if (filter.RankMin > 0) clauses.emplace_back(RANK, ">=" + std::to_string(filter.RankMin));
    if (filter.RankMax != MatchFilter::ANY_RANK) clauses.emplace_back(RANK, "<=" + std::to_string(filter.RankMax));

    Platform::GameServer::MatchmakerSearch search{ToSearchQuery(clauses), filter.PlayersMin, filter.PlayersMax};
    if (self) {
        for (const auto& text : TextsOf(*self)) search.string_properties.insert(text);
        if (self->Rank > 0) search.numeric_properties[RANK] = self->Rank;
    }
    return search;
}

}  // namespace Golf::MultiPlayer::Nakama::NakamaUtils
