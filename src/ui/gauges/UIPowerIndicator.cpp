/*
 * Moves a pointer and its line up a gauge and writes the power as a percentage, while an animator
 * flag shows or hides it.
 */
#include "ui/gauges/UIPowerIndicator.h"

#include <cmath>

namespace Golf::UI {
namespace {

void SetY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

}  // namespace

void UIPowerIndicator::Show() {
    animator->SetBool("isShowing", true);
    SetPower(0);
}

void UIPowerIndicator::SetPower(float power) {
    // In a parent 300 high, a power of 0.5 puts the pointer at 150, the line at 144 and "50" in
    // the text.
    const float y = rectParent->size().y * power;
    SetY(*rectPointer, y);
    SetY(*rectPointerLine, y - OFFSET);
    text->SetText(std::to_string(std::lround(power * 100)));
}

void UIPowerIndicator::SetColor(Color color) {
    imageColor->color = color;
}

void UIPowerIndicator::Hide() {
    animator->SetBool("isShowing", false);
}

}  // namespace Golf::UI
