/*
 * Turns the text of a plan into statements and hands out their parts, checked, one at a time.
 * Split cuts the text into lines and pieces, and the constructor sorts the words of each piece
 * into a head, arguments and options. The readers remove what they return, so arguments must be
 * read in the order in which they were written, while options may be read in any order. When the
 * caller has read all it knows, ExpectEnd reports what is left. Mistakes end in Fail, which throws
 * a PlanError that names the statement's place.
 */
#include "course/authoring/plan/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Golf::World {
namespace {

constexpr std::string_view BLANKS = " \t\r";
// Numbers beyond this size, either way, are refused, which lets Integer cast to int without
// overflow.
constexpr float LARGEST_NUMBER = 1e6f;

// Empty pieces are kept.
std::vector<std::string_view> Cut(std::string_view text, std::string_view separators) {
    // The pieces are views into `text`, so its characters must outlive them. Cutting "1,,2" at ','
    // gives "1", "" and "2".
    std::vector<std::string_view> pieces;
    for (size_t end = 0; (end = text.find_first_of(separators)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words = Cut(text, BLANKS);
    std::erase(words, std::string_view());
    return words;
}

bool TakesItsLine(std::string_view word) {
    return word == "course" || word == "idea";
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "3m" fails, and so does an empty text. The comparison is
    // also false for NaN, which from_chars accepts.
    const bool isSound = error == std::errc() && end == text.data() + text.size() && std::abs(number) <= LARGEST_NUMBER;
    return isSound ? std::optional(number) : std::nullopt;
}

}  // namespace

std::vector<Statement> Statement::Split(std::string_view text, std::string_view fileName) {
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (std::string_view line : Cut(text, "\n")) {
        // Counted before blank and comment lines are skipped, so that the number matches the file.
        const std::string place = fmt::format("{}:{}", fileName, ++lineNumber);
        line = line.substr(0, line.find('#'));
        if (Words(line).empty()) continue;
        for (std::string_view piece : Cut(line, TakesItsLine(Words(line).front()) ? "" : ";:")) {
            if (!Words(piece).empty()) statements.push_back(Statement(piece, place));
        }
    }
    return statements;
}

Statement::Statement(std::string_view text, std::string place) : place(std::move(place)) {
    for (std::string_view token : Words(text)) {
        const size_t equals = token.find('=');
        if (head.empty()) {
            head = token;
        } else if (equals == std::string_view::npos || TakesItsLine(head)) {
            arguments.emplace_back(token);
        } else {
            // Cut at the first '=', so "a=b=c" gives "a" the value "b=c". For a repeated key the
            // first value stays.
            options.emplace(token.substr(0, equals), token.substr(equals + 1));
        }
    }
}

bool Statement::hasNumber() const {
    return hasArgument() && ParseNumber(arguments.front());
}

std::string Statement::Text() {
    if (!hasArgument()) Fail("an argument is missing");
    std::string text = std::move(arguments.front());
    arguments.erase(arguments.begin());
    return text;
}

float Statement::Number(std::optional<float> fallback) {
    // With a fallback, an argument that is no number is left for the next reader; without one,
    // Text takes it and ToNumber fails.
    return fallback && !hasNumber() ? *fallback : ToNumber(Text());
}

int Statement::Integer(std::optional<int> fallback) {
    const float number = Number(fallback);
    if (number != std::floor(number)) Fail(fmt::format("{} is not a whole number", number));
    return static_cast<int>(number);
}

Vec2 Statement::Pair() {
    return ToPair(Text());
}

int Statement::Choice(std::initializer_list<std::string_view> names, std::optional<int> fallback) {
    // Unlike in Number, the fallback serves only when no argument is left: a word that is not
    // among the names fails.
    return fallback && !hasArgument() ? *fallback : ToChoice(Text(), names);
}

std::string Statement::Rest() {
    return fmt::to_string(fmt::join(std::exchange(arguments, {}), " "));
}

std::optional<std::string> Statement::Option(const std::string& key) {
    // The entry leaves the map, so a second request for the same key finds nothing.
    auto option = options.extract(key);
    return option ? std::optional(std::move(option.mapped())) : std::nullopt;
}

std::optional<float> Statement::NumberOption(const std::string& key) {
    const auto text = Option(key);
    return text ? std::optional(ToNumber(*text)) : std::nullopt;
}

std::optional<Vec2> Statement::PairOption(const std::string& key) {
    const auto text = Option(key);
    return text ? std::optional(ToPair(*text)) : std::nullopt;
}

std::vector<float> Statement::NumbersOption(const std::string& key) {
    std::vector<float> numbers;
    if (const auto text = Option(key)) {
        for (std::string_view piece : Cut(*text, ",")) numbers.push_back(ToNumber(piece));
    }
    return numbers;
}

std::vector<int> Statement::ChoicesOption(const std::string& key, std::initializer_list<std::string_view> names) {
    std::vector<int> choices;
    if (const auto text = Option(key)) {
        for (std::string_view piece : Cut(*text, ",")) choices.push_back(ToChoice(piece, names));
    }
    return choices;
}

void Statement::ExpectEnd() const {
    if (hasArgument()) Fail(fmt::format("unexpected '{}'", arguments.front()));
    if (!options.empty()) Fail(fmt::format("there is no option '{}' here", options.begin()->first));
}

void Statement::Fail(std::string_view message) const {
    throw PlanError(fmt::format("{}: {}: {}", place, head, message));
}

float Statement::ToNumber(std::string_view text) const {
    const std::optional<float> number = ParseNumber(text);
    if (!number) Fail(fmt::format("'{}' is not a number", text));
    return *number;
}

Vec2 Statement::ToPair(std::string_view text) const {
    // Either character separates: "2x3" gives 2 and 3, while "1,2,3" has three pieces and fails.
    const std::vector<std::string_view> halves = Cut(text, ",x");
    if (halves.size() != 2) Fail(fmt::format("'{}' is not a pair like 0.3,1.5 or 2x3", text));
    return {ToNumber(halves[0]), ToNumber(halves[1])};
}

int Statement::ToChoice(std::string_view text, std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail(fmt::format("'{}' is not one of {}", text, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace Golf::World
