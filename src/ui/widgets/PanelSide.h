#pragma once

#include "engine/motion/Ease.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The base of every bar that slides in from an edge. Build it active, at its shown place: it hides itself when it
// wakes unless `isVisible`.
class PanelSide : public Component {
public:
    Handle<RectTransform> rect;
    Vec2 startPosition;
    Vec2 hidePositionOffset;
    float AnimationTime = 1;  // seconds of a slide
    bool isVisible = false;   // shown, or sliding in

    virtual void Show(bool isAnimated);
    virtual void OnShow();
    virtual void Hide(bool isAnimated);
    virtual void OnHide();
    // Called each time the panel is shown.
    virtual void UpdateUI() {}

    void SetPosition(Vec2 position) { rect->SetAnchoredPosition(position); }

    void Awake() override;

private:
    void Slide(Vec2 from, Vec2 to, Ease ease, void (PanelSide::*onEnd)());
};

}  // namespace Golf::UI
