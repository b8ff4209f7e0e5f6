/*
 * Moves a screen through its four states. An immediate Show or Hide jumps to the end state, while
 * an animated one starts a routine that waits a frame and then hands over to a tween, whose
 * completion calls OnShow or OnHide to settle status, canvas and position. Either the routine or
 * the tween may be the part in progress, so StopAnimation ends both.
 */
#include "ui/menu/ScreenBase.h"

#include "engine/core/EnumName.h"
#include "engine/motion/Tween.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::UI {
namespace {

constexpr float FADE_DISTANCE = ScreenBase::PIXELS_TO_HIDE_SCREEN / 4;

}  // namespace

void ScreenBase::Awake() {
    if (!rect) rect = RectTransform::Of(gameObject());
    // Must be read before anything moves the rect, because both ends of the slide are worked out
    // from it.
    shownPlace = rect->anchoredPosition();
}

void ScreenBase::Show(bool fromRightToLeft, bool immediate) {
    if (immediate) {
        StopAnimation();
        OnShow();
        UpdateScreen();
    } else if (status == Status::Closed || status == Status::Hiding) {
        // Without this, a slide out that was under way would still finish in OnHide and close the
        // screen again.
        StopAnimation();
        slide = StartCoroutine(SlideIn(fromRightToLeft ? 1 : -1));
    }
}

void ScreenBase::Hide(bool fromRightToLeft, bool immediate) {
    if (immediate) {
        StopAnimation();
        OnHide();
    } else if (status == Status::Open || status == Status::Opening) {
        StopAnimation();
        // The sign is the opposite of Show's, so the old screen leaves to the left while the new
        // one comes from the right.
        slide = StartCoroutine(SlideOut(fromRightToLeft ? -1 : 1));
    }
}

void ScreenBase::SetPosition(Vec2 position) {
    rect->SetAnchoredPosition(position);
    // Opacity depends on the distance from x 0 to either side: 1 at 0, 0.5 at 240, and 0 from 480
    // on.
    canvasGroup->alpha = Clamp01(1 - std::abs(position.x) / FADE_DISTANCE);
}

void ScreenBase::SetVertialsScroll(bool enable) {
    if (scroll) scroll->vertical = enable;
}

void ScreenBase::ToStartPosition(float time) {
    if (time <= 0) return SetPosition(startPosition());
    // Opening rather than Open, so a Hide on the way is still accepted and a Show is ignored.
    status = Status::Opening;
    SlideTo(startPosition(), time, Ease::Linear, &ScreenBase::OnShow);
}

void ScreenBase::StopAnimation() {
    slide.Stop();
    Tween::Stop(gameObject(), tweenName());
}

void ScreenBase::OnShow() {
    status = Status::Open;
    canvas->SetEnabled(true);
    SetPosition(startPosition());
}

void ScreenBase::OnHide() {
    status = Status::Closed;
    canvas->SetEnabled(false);
    SetPosition(endPosition());
}

Routine ScreenBase::SlideIn(float side) {
    status = Status::Opening;
    // Placed off the edge before the canvas is enabled, so it does not flash at its old place.
    SetPosition(endPosition() * side);
    canvas->SetEnabled(true);
    co_await NextFrame();
    SlideTo(startPosition(), ANIMATION_TIME, Ease::OutCubic, &ScreenBase::OnShow);
    UpdateScreen();
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::screenSlide);
}

Routine ScreenBase::SlideOut(float side) {
    status = Status::Hiding;
    co_await NextFrame();
    SlideTo(endPosition() * side, ANIMATION_TIME / 2, Ease::OutCubic, &ScreenBase::OnHide);
}

void ScreenBase::SlideTo(Vec2 position, float time, Ease ease, void (ScreenBase::*onEnd)()) {
    Tween::Stop(gameObject(), tweenName());
    // Starts from where the rect is now, so a screen dragged by a finger moves on without a jump.
    Tween::Value(gameObject(), rect->anchoredPosition(), position, time, [this](Vec2 place) { SetPosition(place); })
        .Named(tweenName())
        .Eased(ease)
        .OnComplete([this, onEnd] { (this->*onEnd)(); });
}

std::string ScreenBase::tweenName() const {
    return fmt::format("{}{}", EnumName(id), ANIMATION_HIDE);
}

}  // namespace Golf::UI
