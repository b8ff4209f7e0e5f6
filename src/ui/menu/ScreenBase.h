#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Namespaces.h"
#include "foundation/flow/ScreenID.h"

namespace Golf::UI {

// One of the main menu's screens: it slides in and out sideways, fading as it goes.
class ScreenBase : public Component {
public:
    enum class Status { Closed, Opening, Open, Hiding };

    static constexpr std::string_view ANIMATION_HIDE = "_screen_hide";
    // A screen's width in canvas units, so that a hidden one lies just off the edge.
    static constexpr float PIXELS_TO_HIDE_SCREEN = 1920;
    static constexpr float ANIMATION_TIME = 0.5f;  // seconds to slide in; sliding out takes half

    explicit ScreenBase(ScreenID id) : id(id) {}

    const ScreenID id;
    Handle<Canvas> canvas;
    Handle<CanvasGroup> canvasGroup;
    Handle<RectTransform> rect;
    Handle<ScrollView> scroll;  // optional
    Status status = Status::Closed;

    Vec2 startPosition() const { return shownPlace; }
    Vec2 endPosition() const { return shownPlace + Vec2{PIXELS_TO_HIDE_SCREEN, 0}; }

    void Show(bool fromRightToLeft, bool immediate);
    void Hide(bool fromRightToLeft, bool immediate);
    void SetPosition(Vec2 position);
    void SetVertialsScroll(bool enable);
    // Returns from a swipe that did not go far enough.
    void ToStartPosition(float time);
    void StopAnimation();
    void OnShow();
    void OnHide();

    // Called each time the screen is shown.
    virtual void UpdateScreen() {}

    void Awake() override;

private:
    Routine SlideIn(float side);
    Routine SlideOut(float side);
    void SlideTo(Vec2 position, float time, Ease ease, void (ScreenBase::*onEnd)());
    std::string tweenName() const;

    Vec2 shownPlace;
    RoutineHandle slide;
};

}  // namespace Golf::UI
