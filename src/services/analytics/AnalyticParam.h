#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Golf::Services {

// One named value of an analytics event.
struct AnalyticParam {
    enum class Type { Text, Int, Float };
    using Value = std::variant<std::string, int, float>;

    // The mobile-analytics service knows only 64-bit numbers.
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    Value value;

    Type type() const { return static_cast<Type>(value.index()); }
    std::string ValueText() const;
    Parameter ToParameter() const;
    bool operator==(const AnalyticParam&) const = default;
};

using AnalyticParams = std::vector<AnalyticParam>;

// The forms in which the backends pass parameters on, each in the event's own order.
namespace AnalyticExtensions {

std::vector<std::pair<std::string, AnalyticParam::Value>> ToDictionary(const AnalyticParams& params);
std::vector<std::pair<std::string, std::string>> ToStringDictionary(const AnalyticParams& params);
std::vector<AnalyticParam::Parameter> ToParameters(const AnalyticParams& params);

}  // namespace AnalyticExtensions
}  // namespace Golf::Services
