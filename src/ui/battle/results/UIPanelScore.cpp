/*
 * Writes a caption and its value, turning numbers into grouped whole ones first. The numeric
 * SetData passes through the text one, while UpdateScore changes the value alone.
 */
#include "ui/battle/results/UIPanelScore.h"

#include <cmath>

namespace Golf::UI {
namespace {

// "12,345"
std::string Grouped(double number) {
    const long long whole = std::llround(number);
    std::string digits = std::to_string(std::abs(whole));
    // Works from the right, so earlier insertions shift nothing still to come: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (auto end = std::ssize(digits) - 3; end > 0; end -= 3) digits.insert(end, ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace

void UIPanelScore::SetData(std::string text, std::string score, std::string tooltip) {
    labelText->SetText(std::move(text));
    labelScore->SetText(std::move(score));
    if (!tooltip.empty()) tooltipText = std::move(tooltip);
}

void UIPanelScore::SetData(std::string text, double score, std::string tooltip) {
    SetData(std::move(text), Grouped(score), std::move(tooltip));
}

void UIPanelScore::UpdateScore(double score, bool /*animate*/) {
    labelScore->SetText(Grouped(score));
    animator->SetTrigger("Blick");
}

}  // namespace Golf::UI
