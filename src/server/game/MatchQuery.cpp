#include "server/game/MatchQuery.h"

#include <fnmatch.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "server/common/Text.h"

namespace Server {
namespace {

constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

std::size_t FindUnescaped(std::string_view text, char wanted) {
    for (std::size_t i = 0; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == wanted) return i;
    }
    return text.npos;
}

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<MatchQuery> MatchQuery::Parse(std::string_view text) {
    MatchQuery query;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, FindUnescaped(text, ' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (word.empty() || word == "*") continue;

        auto clause = Clause::Parse(word);
        if (!clause) return std::nullopt;
        query.clauses.push_back(std::move(*clause));
    }
    return query;
}

bool MatchQuery::Accepts(const TicketProperties& properties) const {
    return std::ranges::all_of(clauses, [&](const Clause& clause) { return clause.Holds(properties); });
}

std::optional<MatchQuery::Clause> MatchQuery::Clause::Parse(std::string_view text) {
    const std::string_view body = After(text, "+properties.").value_or("");
    const std::size_t colon = FindUnescaped(body, ':');
    if (colon == body.npos) return std::nullopt;
    const std::string key(body.substr(0, colon));
    const std::string_view value = body.substr(colon + 1);
    if (value.empty() || FindUnescaped(value, ':') != value.npos) return std::nullopt;

    if (value.starts_with(">=") || value.starts_with("<=")) {
        const auto bound = ToNumber(value.substr(2));
        if (!bound) return std::nullopt;
        return value.front() == '>' ? Clause{key, "", *bound, UNBOUNDED} : Clause{key, "", -UNBOUNDED, *bound};
    }
    Clause clause{key, std::string(value)};
    if (const auto number = ToNumber(value)) clause.min = clause.max = *number;
    return clause;
}

bool MatchQuery::Clause::Holds(const TicketProperties& properties) const {
    const auto number = properties.numbers.find(key);
    if (number != properties.numbers.end() && number->second >= min && number->second <= max) return true;

    const auto text = properties.strings.find(key);
    return !pattern.empty() && text != properties.strings.end() &&
           fnmatch(pattern.c_str(), text->second.c_str(), 0) == 0;
}

}  // namespace Server
