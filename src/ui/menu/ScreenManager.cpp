/*
 * Holds the current screen and changes it in one place, SetScreen, which hides the old screen,
 * shows the new one and tells the bottom bar. Update follows the first finger: a mostly sideways
 * move becomes a drag that pulls the current screen along, and then ends in a change to the
 * neighbour or a slide back. The order of the ScreenID values is the order of the screens from
 * left to right.
 */
#include "ui/menu/ScreenManager.h"

#include "engine/input/Input.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/menu/PanelMainMenu.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

constexpr float SLIDE_BACK_TIME = 0.1f;

}  // namespace

void ScreenManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // The base class settles first whether this instance stays; one that is not alive gathers no
    // screens.
    if (!IsAlive()) return;
    for (ScreenBase* screen : gameObject().GetComponentsInChildren<ScreenBase>(true)) screens.emplace_back(screen);
}

void ScreenManager::Start() {
    StartCoroutine(ShowStartScreen());
}

Routine ScreenManager::ShowStartScreen() {
    for (ScreenBase* screen : screens) {
        // A screen may have been asked for before this runs. It is then left alone, and
        // startScreen is not used.
        if (screen != current) screen->Hide(true, true);
    }
    co_await NextFrame();
    if (!current) SetScreen(startScreen, true);
}

ScreenBase* ScreenManager::GetScreen(ScreenID screenID) const {
    for (ScreenBase* screen : screens) {
        if (screen->id == screenID) return screen;
    }
    return nullptr;
}

ScreenBase* ScreenManager::SetScreen(ScreenID screenID, bool immediate) {
    ScreenBase* next = GetScreen(screenID);
    // An unknown id, or the screen already shown, changes nothing.
    if (!next || next == current) return current;

    // A tap on the bottom bar that slipped sideways must not go on to pull at the screen that it asked for.
    ForgetTouch();
    // Going to a higher id brings the new screen in from the right, as does the very first one.
    const bool fromRightToLeft = !current || current->id < screenID;
    if (current) current->Hide(fromRightToLeft, immediate);
    current = next;
    next->Show(fromRightToLeft, immediate);
    // A drag turns scrolling off on the screen it pulls, and that screen may have been left in
    // this state.
    next->SetVertialsScroll(true);
    panelMainMenu().SetActiveButton(screenID);
    return current;
}

void ScreenManager::Update() {
    // An open window freezes the touch state, so a swipe on the window does not move the screen
    // below.
    if (!current || !WindowsManager::instance().windowsOpened.empty()) return;
    if (IsTouchDown()) {
        isTouch = true;
        startPoint = GetTouchPoint();
    }
    if (isTouch) FollowTouch();
    // The finger may also have lifted unseen, while a window was open.
    if (IsTouchUp() || Input::touchCount() == 0) {
        if (isDraging) SlideBack();
        ForgetTouch();
    }
}

void ScreenManager::FollowTouch() {
    curPoint = GetTouchPoint();
    const Vec2 moved = curPoint - startPoint;
    if (!isDraging) {
        // Checked on each frame until it holds: a move of (3, 2) starts the drag, (2, 3) does not
        // yet.
        isDraging = std::abs(moved.x) > std::abs(moved.y);
    } else if (moved.y * moved.y >= sensitivity) {
        SlideBack();
        ForgetTouch();
    } else if (std::abs(moved.x) > MIN_DISTANCE_TO_SLIDE) {
        moved.x > 0 ? SlideLeft() : SlideRight();
        // The rest of this touch is ignored until a finger comes down anew.
        ForgetTouch();
    } else {
        current->SetVertialsScroll(false);
        Slide(moved.x);
    }
}

void ScreenManager::SlideBy(int step) {
    // Past either end the number matches no screen, so GetScreen gives null and the drag springs
    // back.
    const auto neighbour = static_cast<ScreenID>(static_cast<int>(current->id) + step);
    if (GetScreen(neighbour)) {
        SetScreen(neighbour);
    } else {
        SlideBack();
        SoundsAndMusicHolder::instance().PlaySound(SoundIds::cantDo);
    }
}

void ScreenManager::SlideBack() {
    current->SetVertialsScroll(true);
    current->ToStartPosition(SLIDE_BACK_TIME);
}

void ScreenManager::Slide(float distance) {
    // Measured from the resting place, not added to the last position, so steps do not pile up.
    current->SetPosition(current->startPosition() + Vec2{distance, 0});
}

bool ScreenManager::IsTouchDown() {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
}

bool ScreenManager::IsTouchUp() {
    return Input::touchCount() > 0 && Input::GetTouch(0).hasEnded();
}

Vec2 ScreenManager::GetTouchPoint() const {
    // With no finger down, the last known point stands in, so a lifted finger adds no movement.
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : curPoint;
}

PanelMainMenu& ScreenManager::panelMainMenu() {
    if (!bottomBar) bottomBar = FindComponent<PanelMainMenu>();
    return *bottomBar;
}

}  // namespace Golf::UI
