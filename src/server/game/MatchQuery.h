#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

struct TicketProperties {
    std::map<std::string, std::string> strings;
    std::map<std::string, double> numbers;
};

// What a ticket asks of another: "*", or clauses "+properties.KEY:VALUE" between blanks that must all hold.
// A value is a text in which * stands for anything, a number, ">=NUMBER" or "<=NUMBER".
class MatchQuery {
public:
    // Nothing for a text that is not of that form.
    static std::optional<MatchQuery> Parse(std::string_view text);

    bool Accepts(const TicketProperties& properties) const;

private:
    struct Clause {
        std::string key;
        std::string pattern;  // Empty in a comparison, which looks at numbers only.
        double min = 1;       // With `max`, the numbers that pass: none at first.
        double max = 0;

        static std::optional<Clause> Parse(std::string_view text);
        bool Holds(const TicketProperties& properties) const;
    };

    std::vector<Clause> clauses;
};

}  // namespace Server
