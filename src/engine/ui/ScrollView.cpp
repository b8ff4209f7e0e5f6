/*
 * Scrolls by setting the content's anchored y, the offset, which is 0 at the top and range() at
 * the bottom. While a finger holds the content, OnDrag moves it and LateUpdate only measures its
 * speed; afterwards LateUpdate coasts on that speed and pulls the content back from beyond an end.
 * Both go through MoveTo, which also raises onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float FRICTION = 2.4f;
constexpr float END_FRICTION = 30;
constexpr float SPRING_BACK = 12;
constexpr float SPEED_SMOOTHING = 20;
constexpr float MAX_OVERSHOOT = 260;
constexpr float MAX_SPEED = 12000;
constexpr float REST_SPEED = 12;
constexpr float REST_DISTANCE = 0.5f;
constexpr float CATCH_SPEED = 500;  // a touch on content faster than this only stops it
constexpr float SPEED_PER_NOTCH = 700;

}  // namespace

float ScrollView::verticalNormalizedPosition() const {
    return range() > 0 ? 1 - offset() / range() : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    speed = 0;
    MoveTo((1 - position) * range());
}

bool ScrollView::OnGrab(const PointerEvent&) {
    // Any touch stops the content, but only one that catches it at speed returns true and so costs
    // the control below its press.
    return std::abs(std::exchange(speed, 0.f)) > CATCH_SPEED;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps hold; others are ignored until it ends its drag.
    if (finger) return;
    finger = event.finger;
    // Resetting lastOffset as well keeps LateUpdate from reading earlier movement as speed.
    pulled = lastOffset = offset();
    onGrabbed();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.finger || !vertical) return;
    pulled += event.delta.y / Canvas::scaleFactor();
    const float beyond = Overshoot(pulled);
    // Beyond an end the content lags behind the finger and never gets MAX_OVERSHOOT away: a pull
    // of 520 shows 520 * 260 / 1040 = 130. The undamped value stays in pulled, so the way back
    // retraces the same curve.
    MoveTo(pulled - beyond + beyond * MAX_OVERSHOOT / (std::abs(beyond) + 2 * MAX_OVERSHOOT));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.finger) finger.reset();
}

void ScrollView::OnWheel(float notches) {
    onGrabbed();
    speed = std::clamp(speed - notches * SPEED_PER_NOTCH, -MAX_SPEED, MAX_SPEED);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::deltaTime();
    if (seconds <= 0) return;
    if (finger) {
        const float moved = offset() - std::exchange(lastOffset, offset());
        // Blends in the newest speed, a third of it at 60 frames a second, so one uneven frame
        // does not decide the throw. A finger held still brings the speed down towards 0.
        speed = std::clamp(Lerp(speed, moved / seconds, Clamp01(SPEED_SMOOTHING * seconds)), -MAX_SPEED, MAX_SPEED);
        return;
    }

    const float beyond = Overshoot(offset());
    if (speed == 0 && beyond == 0) return;
    // Exponential decay makes the coasting slow down alike at any frame rate.
    speed *= std::exp(-(beyond == 0 ? FRICTION : END_FRICTION) * seconds);
    if (std::abs(speed) < REST_SPEED) speed = 0;
    // The last half unit is closed in one step, since the exponential alone would never arrive.
    const float back = std::abs(beyond) < REST_DISTANCE ? beyond : beyond * (1 - std::exp(-SPRING_BACK * seconds));
    MoveTo(std::clamp(offset() - back + speed * seconds, -MAX_OVERSHOOT, range() + MAX_OVERSHOOT));
}

void ScrollView::OnDisable() {
    finger.reset();
    speed = 0;
}

float ScrollView::range() const {
    return std::max(content->size().y - rectTransform().size().y, 0.f);
}

float ScrollView::Overshoot(float at) const {
    const float beyond = at - std::clamp(at, 0.f, range());
    return std::abs(beyond) < REST_DISTANCE / 10 ? 0 : beyond;  // what is left of rounding is no reason to move
}

void ScrollView::MoveTo(float to) {
    content->SetAnchoredPosition({content->anchoredPosition().x, to});
    onValueChanged(verticalNormalizedPosition());
}

}  // namespace Engine
