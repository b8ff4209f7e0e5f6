/*
 * Slides a panel between its shown place and that place plus an offset. Show and Hide flip
 * `isVisible` first and return if nothing changes, then stop a running slide. With or without
 * animation they end in OnShow or OnHide, which set the final position.
 */
#include "ui/widgets/PanelSide.h"

#include "engine/motion/Tween.h"

namespace Golf::UI {

void PanelSide::Awake() {
    if (!rect) rect = RectTransform::Of(gameObject());
    // Where the panel stands when it wakes counts as its shown place, so a value set earlier is
    // overwritten.
    startPosition = rect->anchoredPosition();
    gameObject().SetActive(isVisible);
}

void PanelSide::Show(bool isAnimated) {
    if (std::exchange(isVisible, true)) return;
    gameObject().SetActive(true);
    // Also without animation: a slide-out that ran on would end by hiding the panel.
    Tween::Stop(gameObject(), gameObject().name);
    if (isAnimated) {
        Slide(startPosition + hidePositionOffset, startPosition, Ease::OutCubic, &PanelSide::OnShow);
    } else {
        OnShow();
    }
    UpdateUI();
}

void PanelSide::Hide(bool isAnimated) {
    if (!std::exchange(isVisible, false)) return;
    Tween::Stop(gameObject(), gameObject().name);
    if (isAnimated) {
        Slide(startPosition, startPosition + hidePositionOffset, Ease::InCubic, &PanelSide::OnHide);
    } else {
        OnHide();
    }
}

void PanelSide::OnShow() {
    SetPosition(startPosition);
}

void PanelSide::OnHide() {
    gameObject().SetActive(false);
    SetPosition(startPosition + hidePositionOffset);
}

// A call through a pointer to a virtual method reaches overrides, so a subclass's OnShow or OnHide
// runs after a slide too.
void PanelSide::Slide(Vec2 from, Vec2 to, Ease ease, void (PanelSide::*onEnd)()) {
    SetPosition(from);
    Tween::Value(gameObject(), from, to, AnimationTime, [this](Vec2 position) { SetPosition(position); })
        .Named(gameObject().name)
        .Eased(ease)
        .OnComplete([this, onEnd] { (this->*onEnd)(); });
}

}  // namespace Golf::UI
