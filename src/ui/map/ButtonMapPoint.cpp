/*
 * Shows one level on the map as locked, active or completed, and starts it on a click.
 * UpdateStatus works out the status from the player's level, and SetStatus stores it and mirrors
 * it to the animator.
 */
#include "ui/map/ButtonMapPoint.h"

#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/map/NoLevelsAlert.h"

namespace Golf::UI {

void ButtonMapPoint::OnEnable() {
    // Sends the stored status to the animator again each time the point is enabled.
    SetStatus(current);
    label->SetText(std::to_string(levelNum));
}

void ButtonMapPoint::SetStatus(ButtonMapStatus status) {
    current = status;
    animator->SetBool("IsLocked", IsLocked());
    animator->SetBool("IsActive", IsActive());
}

void ButtonMapPoint::UpdateStatus(int currentLevel, float progress) {
    // With currentLevel 4, points 1 to 4 are completed, 5 is active and 6 onwards are locked.
    // Progress fills the stars of completed points only.
    const bool isCompleted = levelNum <= currentLevel;
    const bool isNext = levelNum == currentLevel + 1;
    SetStatus(isCompleted ? ButtonMapStatus::Completed : isNext ? ButtonMapStatus::Active : ButtonMapStatus::Locked);
    panelStars->SetFill(isCompleted ? progress : 0);
}

Vec2 ButtonMapPoint::GetPosition() const {
    // Adds the page's offset to the point's offset within it: a page at 2000 and a point at 300
    // give 2300.
    return RectTransform::Of(*gameObject().parent()).anchoredPosition() +
           RectTransform::Of(gameObject()).anchoredPosition();
}

void ButtonMapPoint::SetNum(int number) {
    levelNum = number;
    gameObject().name = fmt::format("[Button] Level ({})", number);
    label->SetText(std::to_string(number));
}

void ButtonMapPoint::OnPointerClick(const PointerEvent&) {
    if (IsLocked()) return SoundsAndMusicHolder::instance().PlaySound(SoundIds::cantDo);
    // The point after the last level can be active without having a level behind it, so it shows
    // the alert instead of starting.
    if (levelNum > Core::GameFlow::LEVEL_NUM_TOTAL_HARDCODE) return ShowNoLevelsAlert();
    Core::GameFlow::instance().StartQuestLevel(levelNum, false);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::levelSelect);
}

}  // namespace Golf::UI
