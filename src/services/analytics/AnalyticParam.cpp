/*
 * Converts event parameters into the forms that the backends take. The list functions go through
 * the parameters one by one and leave the conversion of a value to AnalyticParam. Their results
 * are vectors, not maps, so parameters with the same name all survive.
 */
#include "services/analytics/AnalyticParam.h"

#include <fmt/format.h>

namespace Golf::Services {

// The held type picks the format: the int 7 becomes "7", the float 0.5 becomes "0.5", and a text
// stays as it is.
std::string AnalyticParam::ValueText() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Widening keeps the float's own value, so 0.1f arrives as about 0.10000000149. Once int and float
// are ruled out only text is left, which ValueText returns unchanged.
AnalyticParam::Parameter AnalyticParam::ToParameter() const {
    if (const int* number = std::get_if<int>(&value)) return {name, std::int64_t{*number}};
    if (const float* number = std::get_if<float>(&value)) return {name, double{*number}};
    return {name, ValueText()};
}

namespace AnalyticExtensions {

std::vector<std::pair<std::string, AnalyticParam::Value>> ToDictionary(const AnalyticParams& params) {
    std::vector<std::pair<std::string, AnalyticParam::Value>> entries;
    for (const AnalyticParam& param : params) entries.emplace_back(param.name, param.value);
    return entries;
}

std::vector<std::pair<std::string, std::string>> ToStringDictionary(const AnalyticParams& params) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const AnalyticParam& param : params) entries.emplace_back(param.name, param.ValueText());
    return entries;
}

std::vector<AnalyticParam::Parameter> ToParameters(const AnalyticParams& params) {
    std::vector<AnalyticParam::Parameter> parameters;
    for (const AnalyticParam& param : params) parameters.push_back(param.ToParameter());
    return parameters;
}

}  // namespace AnalyticExtensions
}  // namespace Golf::Services
