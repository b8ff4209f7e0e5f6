#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectMask.h"

namespace Engine {

// A window onto taller content, which follows the finger, coasts on and springs back from its ends.
class ScrollView final : public RectMask, public IDragHandler, public IWheelHandler {
public:
    Handle<RectTransform> content;  // a child, anchored and pivoted at its top edge
    bool vertical = true;           // off: drags are ignored

    // With the new vertical normalised position, whenever the content has moved.
    Event<float> onValueChanged;
    // The player took hold of the content, by finger or by wheel.
    Event<> onGrabbed;

    // 0 shows the bottom of the content and 1 its top; beyond those while pulled over an end.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Canvas units a second, positive while the content moves up.
    float velocity() const { return speed; }

    bool OnGrab(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    // How far the content has moved up from showing its top, and how far it can.
    float offset() const { return content->anchoredPosition().y; }
    float range() const;
    float Overshoot(float offset) const;
    void MoveTo(float offset);

    std::optional<int> finger;
    float pulled = 0;  // the offset that the finger asks for
    float lastOffset = 0;
    float speed = 0;
};

}  // namespace Engine
