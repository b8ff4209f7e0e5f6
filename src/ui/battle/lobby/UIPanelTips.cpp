/*
 * Runs an endless cycle of tips: each run of the routine fades the old text out, advances the
 * index, fades the new text in and, after the reading time, starts its successor through
 * ShowNextTip. The canChange flag decides whether a call for the next tip counts.
 */
#include "ui/battle/lobby/UIPanelTips.h"

#include "engine/core/Time.h"

namespace Golf::UI {
namespace {

constexpr float FADE_TIME = 0.3f;
constexpr float LEAST_READING_TIME = 1;
constexpr float READING_TIME = 3;

}  // namespace

// Switching off ends the cycle wherever it is, so every search begins a new one.
void UIPanelTips::OnEnable() {
    // A routine cut off in mid-fade leaves this false, and ShowNextTip would then refuse to start.
    canChange = true;
    label->color = label->color.WithAlpha(0);
    ShowNextTip();
}

void UIPanelTips::ShowNextTip() {
    if (!canChange) return;
    tip.Stop();
    tip = StartCoroutine(ShowNextTipAnimation());
}

std::string UIPanelTips::CurrentTip() const {
    return currentTipIndex >= 0 && currentTipIndex < std::ssize(tips) ? tips[currentTipIndex] : "";
}

Routine UIPanelTips::ShowNextTipAnimation() {
    canChange = false;
    if (label->color.a > 0) co_await SetTextAlpha(0, FADE_TIME);
    // The index begins at -1, so the first run lands on 0; with three tips, 2 steps to 3 and wraps
    // to 0. Without tips it rests at 0 and CurrentTip gives an empty text.
    if (++currentTipIndex >= std::ssize(tips)) currentTipIndex = 0;
    label->SetText(CurrentTip());
    co_await SetTextAlpha(1, FADE_TIME);
    co_await Seconds(LEAST_READING_TIME);
    // From here a call from outside can cut short the remaining 3 - 1 = 2 seconds.
    canChange = true;
    co_await Seconds(READING_TIME - LEAST_READING_TIME);
    ShowNextTip();
}

Routine UIPanelTips::SetTextAlpha(float endAlpha, float time) {
    const Color start = label->color;
    for (float elapsed = 0; elapsed < time; elapsed += Time::deltaTime()) {
        label->color = start.WithAlpha(Lerp(start.a, endAlpha, elapsed / time));
        co_await NextFrame();
    }
    // The loop ends before elapsed / time is applied at 1, so the exact end value is set here.
    label->color = start.WithAlpha(endAlpha);
}

}  // namespace Golf::UI
