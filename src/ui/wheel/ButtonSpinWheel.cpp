/*
 * Compares the time left to the next free spin with what is on show, and updates the interface
 * when they differ.
 */
#include "ui/wheel/ButtonSpinWheel.h"

#include "foundation/timers/GameTimers.h"
#include "ui/wheel/WindowSpinWheel.h"

namespace Golf::UI {

void ButtonSpinWheel::SetFreeSpin(bool isFree) {
    isFreeSpin = isFree;
    timer->gameObject().SetActive(!isFree);
    animatorButton->SetBool("Shake", isFree);
    animatorShine->SetActive(isFree);
}

void ButtonSpinWheel::Update() {
    const std::int64_t left = WindowSpinWheel::TimeLeft();
    if (isFreeSpin != (left <= 0)) SetFreeSpin(left <= 0);
    // The exchange stores the new second while comparing the old, so an unchanged second sets no
    // text.
    if (left > 0 && std::exchange(shownSeconds, left) != left) {
        timer->SetText(Core::GameTimers::SecondsToHHMMSS(static_cast<int>(left)));
    }
}

}  // namespace Golf::UI
