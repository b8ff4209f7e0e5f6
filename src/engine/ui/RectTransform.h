#pragma once

#include "engine/draw2d/Rect.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// An object's rectangle, anchored in its parent's. Lengths are canvas units, y up.
//
// The pivot sits at the transform's local position, which stays the one truth about where the object is: moving,
// turning or scaling the transform (by a tween, say) does the same to the rectangle.
class RectTransform final : public Component {
public:
    // The object's rectangle; one that has none gets a point at its parent's centre.
    static RectTransform& Of(GameObject& object);

    // Shares of the parent's rectangle. Along an axis on which the two differ, the rectangle stretches.
    Vec2 anchorMin() const { return anchors.min; }
    Vec2 anchorMax() const { return anchors.max; }
    Vec2 pivot() const { return pivotShare; }
    // From the anchors to the pivot.
    Vec2 anchoredPosition() const { return Vec2(transform().localPosition()) - anchorPoint; }
    // The size, less the distance between the anchors.
    Vec2 sizeDelta() const { return delta; }
    Vec2 size() const { return extent; }
    // Around the pivot, in the object's own space.
    Rect rect() const { return {-extent * pivotShare, extent * (1.f - pivotShare)}; }

    // Each keeps the other values above as they are.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 share);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 size);
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(delta + (size - extent)); }
    // Covers the parent, but for the margins.
    RectTransform& Stretch(const Insets& margins = {});

    void OnEnable() override { TellParentLayout(); }
    void OnDisable() override { TellParentLayout(); }
    void OnParentChanged() override;

private:
    void Resolve();
    void TellParentLayout() const;

    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivotShare{0.5f, 0.5f};
    Vec2 delta;

    Vec2 anchorPoint;  // in the parent's space
    Vec2 extent;
    Rect resolved;
};

// A component that needs to follow the size of its object's rectangle.
class IResizeListener {
public:
    virtual ~IResizeListener() = default;

    virtual void OnResized() = 0;
};

}  // namespace Engine
