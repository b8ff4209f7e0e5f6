/*
 * Shows and hides a window, by its animator if it has one and at once otherwise, and reports to
 * the manager. Open shows the window or hands it to the waiting list, which later calls Open
 * again. Close hides the window before it leaves the open list, since leaving may bring up the
 * next one.
 */
#include "ui/windows/WindowPopUp.h"

#include "engine/core/Time.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

WindowsManager& WindowPopUp::windows() {
    return WindowsManager::instance();
}

void WindowPopUp::Awake() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!animator) animator = GetComponent<Animator>();
}

void WindowPopUp::OnDestroy() {
    // A window destroyed while shown would otherwise leave the look held.
    HoldLook(false);
}

void WindowPopUp::HoldLook(bool isHeld) {
    // One hold and one release a window, however often SetVisible repeats a value.
    if (isHeld == isHoldingLook) return;
    isHoldingLook = isHeld;
    isHeld ? Time::HoldLook() : Time::ReleaseLook();
}

void WindowPopUp::SetVisible(bool isVisible) {
    IsVisible = isVisible;
    HoldLook(holdsLook && isVisible);
    if (isVisible) {
        gameObject().SetActive(true);
        UpdateUI();
    }
    if (animator) {
        animator->SetBool("IsVisible", IsVisible);
    } else {
        IsVisible ? OnOpen() : OnClose();
    }
}

void WindowPopUp::Open(bool isAbove, bool isSingle) {
    if (IsVisible) return;
    if (isSingle) windows().CloseAll();
    if (isAbove) {
        SetVisible(true);
        windows().AddToOpened(*this);
    } else {
        windows().AddToWaiting(*this);
    }
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::windowOpen);
}

void WindowPopUp::Close() {
    if (!IsVisible) return;
    SetVisible(false);
    windows().RemoveFromOpened(*this);
}

void WindowPopUp::OnClose() {
    // The closing clip may end after the window was opened again.
    if (!IsVisible) gameObject().SetActive(false);
}

}  // namespace Golf::UI
