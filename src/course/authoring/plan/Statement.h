#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// A mistake in a plan; the message begins with the file and the line.
class PlanError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// One instruction of a plan, as in "coins 0,0.5 0,2 n=4": a word, its arguments and its options. Reading takes them
// away, so that whatever is left over can be reported as a mistake.
class Statement {
public:
    // Statements end at a new line, ';' or ':', and '#' begins a comment. `course` and `idea` take their whole line.
    static std::vector<Statement> Split(std::string_view text, std::string_view fileName);

    const std::string& word() const { return head; }
    bool hasArgument() const { return !arguments.empty(); }
    bool hasNumber() const;

    // The next argument; with a fallback it may be left out.
    std::string Text();
    float Number(std::optional<float> fallback = {});
    int Integer(std::optional<int> fallback = {});
    // "x,y", or "WxL" for a size.
    Vec2 Pair();
    // The index of the argument among `names`.
    int Choice(std::initializer_list<std::string_view> names, std::optional<int> fallback = {});
    std::string Rest();

    std::optional<std::string> Option(const std::string& key);
    std::optional<float> NumberOption(const std::string& key);
    std::optional<Vec2> PairOption(const std::string& key);
    // Comma-separated; empty when the option is absent.
    std::vector<float> NumbersOption(const std::string& key);
    std::vector<int> ChoicesOption(const std::string& key, std::initializer_list<std::string_view> names);

    // Fails when an argument or option was never read.
    void ExpectEnd() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Statement(std::string_view text, std::string place);

    float ToNumber(std::string_view text) const;
    Vec2 ToPair(std::string_view text) const;
    int ToChoice(std::string_view text, std::initializer_list<std::string_view> names) const;

    std::string place;
    std::string head;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> options;
};

}  // namespace Golf::World
